#pragma once

#include "tovan/koi/CompanionFish.h"

namespace tovan {

/// A mate for the player's koi, or one of the two parents of the first-play intro. It is full-grown and starts out of
/// sight. The pond owns it, and keeps count of the wooing.
class PartnerFishClass final : public CompanionFish {
public:
    /// The trigger ids of the intro's parents, which have their colours from the current pond koi.
    static constexpr int FIRST_PARENT = -1;
    static constexpr int SECOND_PARENT = -2;

    /// The trigger id is that of the koi that brought it. Only a scripted parent comes without a record.
    PartnerFishClass(KoiPond& pond, int triggerFid, std::shared_ptr<GeneticsClass> genetics = nullptr);

    int TriggerFid() const { return _triggerFid; }
    bool IsScripted() const { return _triggerFid == FIRST_PARENT || _triggerFid == SECOND_PARENT; }
    bool MatingTriggered() const { return _matingTriggered; }
    void TriggerMating() { _matingTriggered = true; }

private:
    lib::Vector2 StartingPoint() const;

    int _triggerFid;
    bool _matingTriggered = false;
};

} // namespace tovan
