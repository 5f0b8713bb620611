#pragma once

#include "tovan/koi/CompanionFish.h"

namespace tovan {

/// A koi just hatched, which follows the player's koi and may have news of a collection to tell. The pond owns it.
class BabyFishClass final : public CompanionFish {
public:
    /// Seconds of play.
    static constexpr double SHOW_COLLECTION_EVENT_TIME = 3;

    BabyFishClass(KoiPond& pond, lib::Vector2 position, std::shared_ptr<GeneticsClass> genetics);

    /// Always at its own easy pace.
    void RemoteFrameUpdate(double seconds, int tick, Target target = {}, bool forceFlow = false,
                           std::optional<double> speed = {}) override;
    /// The `GameDataClass::CollectionEvent` to announce in a little while.
    void SetShowCollectionEvent(int event);

private:
    void Announce(int event) const;

    int _collectionEvent = 0;
    double _countdown = 0;
};

} // namespace tovan
