#pragma once

#include "lib/utils/Vector2.h"
#include "tovan/pond/PondHatchery.h"
#include "tovan/pond/Wooing.h"

namespace tovan {

class MatingWheelClass;
class PartnerFishClass;
class PopupNewEggClass;

/// The pond's side of breeding: the partner that the server offers or the intro's two parents, the wooing, the dance,
/// and the offer of the new egg. Its hatchery keeps eggs and babies. One of the pond's parts.
class PondBreeding final : public core::Object {
public:
    explicit PondBreeding(ScreenPondClass& pond) : hatchery(pond), _pond(pond) {}

    // The partner

    /// Null while there is none. In the intro it is the second parent.
    PartnerFishClass* PartnerFish() const { return _partner.get(); }
    /// False when there is a partner already, or when this one cannot be drawn.
    bool AddPartnerFish(std::string_view koiText, int triggerFid);
    void DoNotAddPartnerFish(std::string_view reason);
    /// One that has not mated is reported as spurned.
    void RemovePartnerFish();
    /// Whether koi 0 has yet to spurn or mate. It is true only once, so ask only when koi 0 does.
    bool TakeFid0NeverSpurnedOrMated() { return std::exchange(_fid0NeverSpurnedOrMated, false); }

    void BeginIntro();
    /// Takes the parents away.
    void EndIntro();

    // The dance

    /// While the dance moves the koi.
    bool IsMating() const;
    /// Also once it has stopped, until its alert or pop-up has taken over.
    bool IsDancing() const { return _dance != nullptr; }
    std::optional<lib::Vector2> DanceCentre() const;
    /// False unless a dance is waiting for the server's egg.
    bool SpawnEggs(std::shared_ptr<EggDataClass> egg);
    /// Drops the dance, and has the camera jump back to the player's koi.
    void DestoryMatingWheel();

    // For the pond's other parts. `now` is the game clock in milliseconds.

    /// For every showing of the pond, after the koi has entered or resumed.
    void Refresh();
    /// Lays the new egg that the last run left undecided, and offers it again. Only the pond's first showing needs
    /// it: later ones find the new egg decided, because its pop-up stays until it is, and a wipe forgets it.
    void ShowPendingNewEgg();
    /// Moves the partner and the intro's parents and, in a dance, the player's koi too.
    void MoveKoi(double seconds, int now);
    void FrameRender();
    /// Lets go of the koi that have swum far away.
    void Tick();
    bool IsFarAway(lib::Vector2 position) const;
    /// Clears away all that the last koi left, and reports nothing.
    void Reset();

    PondHatchery hatchery;

private:
    void MoveParents(double seconds, int now);
    void MovePartner(double seconds, int now);
    void Mate();
    void MateWithMe();
    void StopMating();
    void OfferNewEgg();

    ScreenPondClass& _pond;
    /// Only in the intro.
    std::shared_ptr<PartnerFishClass> _firstParent;
    std::shared_ptr<PartnerFishClass> _partner;
    /// From a partner's arrival until it mates or leaves.
    std::optional<Wooing> _wooing;
    std::shared_ptr<MatingWheelClass> _dance;
    core::Ref<PopupNewEggClass> _eggOffer;

    bool _fid0NeverHadPartner = false;
    bool _fid0NeverSpurnedOrMated = false;
};

} // namespace tovan
