#pragma once

#include "tovan/prey/SoftBodiedPrey.h"

namespace tovan {

/// While calm it heeds nothing around it: it turns at random, and now and then darts a short way.
class PreyMinnowClass final : public SoftBodiedPrey {
public:
    using SoftBodiedPrey::SoftBodiedPrey;

private:
    void initialize() override;
    void UpdateVelocity(double seconds) override;

    double _wanderTimer = 0;
    double _dartTimer = 0;
    /// Empty between darts.
    std::optional<lib::Vector2> _dartStart;
};

} // namespace tovan
