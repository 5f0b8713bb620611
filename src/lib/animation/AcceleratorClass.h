#pragma once

#include "platform/core/Callback.h"

#include <array>
#include <optional>

namespace lib {

/// Drives one value to a destination under constant acceleration, so that it arrives exactly and at rest. A move is
/// planned once, as two phases of opposite acceleration, and then read off the time since the app started: it does not
/// depend on the frame rate and goes on while the game is paused.
class AcceleratorClass final {
public:
    explicit AcceleratorClass(double defaultAcceleration = 1) : _defaultAcceleration(defaultAcceleration) {}

    /// Units and seconds, but the delay is in milliseconds.
    void Setup(double destination, double startValue, double startVelocity, double acceleration, double delayMs = 0);
    /// The value now. The call after the one that ends a move reports the arrival.
    double Update();

    /// Changes course smoothly.
    void SetNewDestination(double destination) { Setup(destination, _value, _velocity, _defaultAcceleration); }
    void JumpTo(double value) { Setup(value, value, 0, _defaultAcceleration); }
    void Reset() { *this = AcceleratorClass(_defaultAcceleration); }

    double LastValue() const { return _value; }
    /// Stops there.
    void SetLastValue(double value) { Setup(value, value, _velocity, _defaultAcceleration); }
    double Destination() const { return _destination; }
    double DefaultAcceleration() const { return _defaultAcceleration; }
    void SetDefaultAcceleration(double acceleration) { _defaultAcceleration = acceleration; }
    void SetArriveCallback(core::Callback<> callback) { _onArrive = std::move(callback); }

private:
    struct Phase {
        double startValue = 0;
        double startVelocity = 0;
        double acceleration = 0;
        double seconds = 0;
    };

    double _defaultAcceleration;
    double _value = 0;
    double _velocity = 0;
    double _destination = 0;
    double _startTimeMs = 0;
    /// Empty when there is no acceleration to move with.
    std::optional<std::array<Phase, 2>> _phases;
    bool _arrived = true;
    core::Callback<> _onArrive;
};

} // namespace lib
