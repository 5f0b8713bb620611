#pragma once

#include "tovan/prey/SoftBodiedPrey.h"

namespace tovan {

/// Swims in pulses: it all but stops while its bell fills, and surges when the bell closes.
class PreyJellyClass final : public SoftBodiedPrey {
public:
    using SoftBodiedPrey::SoftBodiedPrey;

private:
    void initialize() override;
    void FrameRender() override;
};

} // namespace tovan
