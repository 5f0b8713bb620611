#pragma once

#include "platform/ui/Control.h"

namespace tovan {

class FishClass;

/// A grown koi of that pattern that belongs to nobody, facing right and swimming in place, with its head at its origin.
std::shared_ptr<FishClass> MakeSampleKoi(int pattern, int baseColour = 0, int spotColour = 3);

/// Shows off a pattern: a sample koi in its middle, over a glow if asked. Both reach beyond its height.
class FishWindowClass final : public ui::Control {
public:
    explicit FishWindowClass(int patternIndex, bool showGlow = true);

private:
    void layoutChildren() override;

    ui::View _fishBackground;
    std::shared_ptr<FishClass> _fish;
};

} // namespace tovan
