#pragma once

#include "platform/scene/TriangleImage.h"

namespace tovan {

/// Shows a share of a ring, clockwise from 12 o'clock, about its origin. The ring's square texture lies turned by
/// 45 degrees, with its top left corner at 12 o'clock.
class CircularGauge final : public scene::TriangleImage {
public:
    /// The radius of a ring that touches the texture's sides. The gauge is empty at first.
    CircularGauge(double edgeRadius, scene::TexturePtr texture);

    /// Kept within [0, 1]. At 0 the gauge is hidden.
    void FrameUpdate(double value);
    double Value() const { return _value; }

    scene::Colour Tint() const { return colour(); }
    void SetTint(scene::Colour tint) { setColour(tint); }

private:
    void BuildFan();

    double _edgeRadius;
    double _value = 0;
};

} // namespace tovan
