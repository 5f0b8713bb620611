#pragma once

#include "lib/utils/Vector2.h"
#include "platform/scene/Image.h"

namespace tovan {

class ScreenPondClass;

/// A mote of dust that drifts near the koi. The nearer it is to the eye, the larger it is and the more it moves against
/// the koi's way. The decoration manager makes and moves the motes.
class BubblePlus final : public scene::Image {
public:
    BubblePlus(const ScreenPondClass& pond, int number);

    /// The first time somewhere on the screen; later outside it, or hidden under the koi.
    void start(bool firstTime);
    /// Takes how far the koi has moved since the last pass.
    void FrameUpdateInPond(lib::Vector2 koiStep);

private:
    const ScreenPondClass& _pond;
    /// World units a pass.
    lib::Vector2 _drift;
    double _parallax = 0;
};

} // namespace tovan
