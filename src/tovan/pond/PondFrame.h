#pragma once

#include "platform/core/Object.h"

#include <optional>

namespace tovan {

class ScreenPondClass;

/// The pond's frame loop: advances everything in a fixed order by the game clock, which stands still while the game is
/// paused. Tweens, the tap marker and flowers run on the animation clock instead. One of the pond's parts.
class PondFrame final : public core::Object {
public:
    explicit PondFrame(ScreenPondClass& pond) : _pond(pond) {}

    void EnterFrameHandler();
    /// The next pass only reads the clock.
    void Reset() { _lastTime.reset(); }

private:
    void Pass();
    void MoveKoi(double seconds, int now);
    void MovePrey(double seconds, int now);
    void MoveScenery(double seconds);

    ScreenPondClass& _pond;
    /// Game milliseconds.
    std::optional<int> _lastTime;
};

} // namespace tovan
