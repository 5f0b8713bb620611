#pragma once

#include "platform/core/Timer.h"

namespace tovan {

class ScreenPondClass;

/// What the pond does twice a second while it is shown, paused or not: it keeps the prey stocked, lets strays go and
/// gives hints. One of the pond's parts.
class PondHousekeeping final : public core::Object {
public:
    explicit PondHousekeeping(ScreenPondClass& pond) : _pond(pond) {}

    void Start();
    void Stop() { _timer.stop(); }

private:
    void Tick();

    ScreenPondClass& _pond;
    core::Timer _timer;
};

} // namespace tovan
