#pragma once

#include "lib/armature/ArmatureInstance.h"

namespace tovan {

/// The rays in which an egg is laid or hatches, in two halves: they gather, hold until they are released, and spread.
/// They run on game time. Whoever starts them owns them, and they go with this object.
class RadialBurst final : public core::Object {
public:
    struct Listeners {
        core::Callback<> onGathered;
        core::Callback<> onSpread;
    };

    explicit RadialBurst(Listeners listeners);

    void Gather(scene::Sprite& world, core::Point centre);
    /// Does nothing unless the rays have gathered and are holding.
    void Spread();
    /// Takes the rays away without telling anybody.
    void Cancel();

private:
    void OnComplete(const std::string& animation);

    Listeners _listeners;
    lib::ArmatureInstance _rays;
    bool _holding = false;
};

} // namespace tovan
