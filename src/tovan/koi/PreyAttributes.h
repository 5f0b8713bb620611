#pragma once

#include "platform/core/Callback.h"

#include <cstdint>

namespace tovan {

/// Nine quantities of a creature's tuning. As an effect it holds a factor and an added term for each; as a prey's raw
/// tuning the factors hold the values themselves, in pond units, seconds and radians.
struct PreyAttributes {
    /// Makes the record neutral. Its expiry, identity and callback stay.
    void Reset();
    void CombineWith(const PreyAttributes& other);

    /// The game clock's millisecond at which the effect ends; 0 for never.
    std::uint32_t expiry = 0;
    /// A creature has at most one effect of each id other than 0.
    std::uint32_t unique_id = 0;
    /// Called when the effect is removed or expires. It must not change the creature's effects.
    core::Callback<> removeCallback = {};

    double distance_detect = 1;
    double distance_fatal = 1;
    double speed_normal = 1;
    double speed_fast = 1;
    double speed_fastest = 1;
    double acceleration = 1;
    double turn_cooldown = 1;
    double turn_rate = 1;
    double edible = 1;

    double distance_detect_add = 0;
    double distance_fatal_add = 0;
    double speed_normal_add = 0;
    double speed_fast_add = 0;
    double speed_fastest_add = 0;
    double acceleration_add = 0;
    double turn_cooldown_add = 0;
    double turn_rate_add = 0;
    double edible_add = 0;
};

} // namespace tovan
