#include "platform/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

/// How much of a pull beyond an edge shows.
constexpr double ELASTICITY = 0.35;
// Rates, per second.
constexpr double FRICTION = 2.2;
constexpr double SPRING = 14;
// Speeds, in units a second.
constexpr double RESTING_SPEED = 12;
constexpr double TOP_SPEED = 5000;
constexpr double RESTING_DISTANCE = 0.25;
/// The weight of the latest step in the finger's speed.
constexpr double SPEED_SMOOTHING = 0.4;

} // namespace

void ScrollMotion::setMaximum(double maximum)
{
    _maximum = std::max(0.0, maximum);
    if (isAtRest())
        _position = withinEdges(_position);
}

void ScrollMotion::hold()
{
    _state = State::Held;
    _velocity = 0;
    _positionAtLastStep = _position;
    _pulled = withinEdges(_position) + (_position - withinEdges(_position)) / ELASTICITY;
}

void ScrollMotion::dragBy(double distance)
{
    _pulled += distance;
    const double edge = withinEdges(_pulled);
    _position = edge + (_elastic ? (_pulled - edge) * ELASTICITY : 0);
}

void ScrollMotion::glideTo(double target, double seconds, core::Easing easing)
{
    _glide = {.from = _position, .to = withinEdges(target), .seconds = seconds, .easing = easing};
    _state = State::Gliding;
    if (seconds <= 0)
        _position = _glide.to;
}

void ScrollMotion::step(double seconds)
{
    if (seconds <= 0)
        return;
    if (_state == State::Held) {
        const double speed = (_position - std::exchange(_positionAtLastStep, _position)) / seconds;
        _velocity = std::lerp(_velocity, std::clamp(speed, -TOP_SPEED, TOP_SPEED), SPEED_SMOOTHING);
    } else if (_state == State::Coasting) {
        coast(seconds);
    } else if (_state == State::Gliding) {
        glide(seconds);
    }
}

double ScrollMotion::withinEdges(double position) const
{
    return std::clamp(position, 0.0, _maximum);
}

void ScrollMotion::coast(double seconds)
{
    const double edge = withinEdges(_position);
    const double beyond = _position - edge;
    if (beyond == 0) {
        _position += _velocity * seconds;
        _velocity *= std::exp(-FRICTION * seconds);
    } else {
        // A critically damped spring: x(t) = (x0 + (v0 + k x0) t) e^(-k t).
        const double drift = _velocity + SPRING * beyond;
        const double decay = std::exp(-SPRING * seconds);
        _position = edge + (beyond + drift * seconds) * decay;
        _velocity = (_velocity - SPRING * drift * seconds) * decay;
    }
    const double overshoot = std::abs(_position - withinEdges(_position));
    if ((overshoot > 0 && !_elastic) || (overshoot < RESTING_DISTANCE && std::abs(_velocity) < RESTING_SPEED))
        rest();
}

void ScrollMotion::glide(double seconds)
{
    _glide.passed += seconds;
    const double progress = _glide.passed < _glide.seconds ? _glide.passed / _glide.seconds : 1;
    const double position = std::lerp(_glide.from, _glide.to, core::ease(_glide.easing, progress));
    _velocity = (position - _position) / seconds;
    _position = position;
    if (progress == 1)
        rest();
}

void ScrollMotion::rest()
{
    _state = State::Resting;
    _position = withinEdges(_position);
    _velocity = 0;
}

} // namespace ui
