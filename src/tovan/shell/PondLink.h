#pragma once

#include "tovan/model/protocol/TickField.h"

#include <memory>
#include <string_view>

namespace tovan {

class EggDataClass;
class GeneticsClass;
struct Achievement;

/// All that the game controller asks of the pond and tells it. This class itself answers as is right while there is no
/// pond; the pond screen attaches one that leads to it, which the controller then owns.
class PondLink {
public:
    virtual ~PondLink() = default;

    /// The player's koi in the water; null during the first-play intro.
    virtual std::shared_ptr<GeneticsClass> PlayerKoi() const { return nullptr; }
    /// Boosts the player's koi: `GeneticsClass::eAgility` or `eSpeed`, by so many points.
    virtual void Boost(int /*attribute*/, int /*increase*/, int /*seconds*/) {}
    /// The current koi's gem progress has been replaced.
    virtual void GemDataReinitialised() {}
    virtual void UpdatePreyHint(int /*preyType*/, int /*accumulated*/, int /*rowIndex*/, bool /*first*/) {}
    /// The pond takes it unless it already has a treasure.
    virtual void OfferTreasure(const TickField::Treasure& /*treasure*/) {}
    /// Brings back what an ascension has hidden: the header, the panels, the gem button, the zoom and the koi.
    virtual void RestorePond() {}

    // Breeding

    virtual bool HasPartnerFish() const { return false; }
    /// False when the pond cannot take the partner.
    virtual bool AddPartnerFish(std::string_view /*koiText*/, int /*playerFid*/) { return false; }
    virtual void DoNotAddPartnerFish(std::string_view /*reason*/) {}
    /// Gives the pond's `Fid0NeverSpurnedOrMated` and clears it, so ask only when koi 0 spurns.
    virtual bool TakeFid0NeverSpurnedOrMated() { return false; }
    /// False unless a dance is waiting for the egg.
    virtual bool SpawnEggs(const std::shared_ptr<EggDataClass>& /*egg*/) { return false; }
    virtual void RemoveEgg() {}
    /// Hands the koi, with the collection event that it is to announce, to a new or hatching egg in the visible pond.
    /// False when there is no such egg.
    virtual bool HatchEgg(const std::shared_ptr<GeneticsClass>& /*koi*/, int /*collectionEvent*/) { return false; }

    // Notification panels

    virtual void AddCollectionPanel(int /*event*/, int /*pattern*/, int /*spotColour*/, int /*baseColour*/) {}
    virtual void AddAchievementPanel(int /*index*/, const Achievement&) {}
    virtual void AddNewGiftPanel() {}
    virtual void AddFeedbackPanel() {}
    /// "Earn pearls!"; one that is listed already is left as it is.
    virtual void AddVideoPanel() {}
    virtual void RemoveVideoPanel() {}
};

} // namespace tovan
