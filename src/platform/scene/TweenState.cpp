#include "platform/scene/TweenState.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

/// Seconds: keeps thirty steps of a sixtieth from falling just short of a half.
constexpr double ROUNDING_SLACK = 1e-9;

/// Takes from `seconds` what it can of `wanted`, and returns what is still wanted.
double spend(double& seconds, double wanted)
{
    const double spent = std::min(seconds, wanted);
    seconds -= spent;
    return wanted - spent > ROUNDING_SLACK ? wanted - spent : 0;
}

} // namespace

TweenState::TweenState(core::Object* target, double seconds) : _passSeconds(seconds > 0 ? seconds : 0)
{
    if (target)
        _target.emplace(target);
}

void TweenState::advance(double seconds)
{
    const auto keepAlive = _target ? _target->lock() : nullptr;
    while (isActive() && !paused) {
        waitSeconds = spend(seconds, waitSeconds);
        if (waitSeconds > 0)
            return;
        if (!_started)
            start();

        const double left = spend(seconds, _passSeconds - _elapsed);
        _elapsed = _passSeconds - left;
        show(left > 0 ? _elapsed / _passSeconds : 1);
        if (left > 0 || !isActive())
            return;
        endPass();
        // Passes that take no time come one a step.
        if (seconds <= ROUNDING_SLACK || _passSeconds + pauseSeconds <= ROUNDING_SLACK)
            return;
    }
}

void TweenState::start()
{
    _started = true;
    onStart();
    for (Track& track : tracks)
        if (track.get && isActive())
            track.from = track.get();
}

void TweenState::show(double progress)
{
    const double along = _backwards ? 1 - progress : progress;
    const double eased = along == 0 || along == 1 ? along : core::ease(easing, along);
    for (const Track& track : tracks)
        if (isActive())
            track.set(std::lerp(track.from, track.to, eased));
    if (isActive())
        onUpdate();
}

void TweenState::endPass()
{
    if (passesLeft == 1) {
        end();
        onComplete();
        return;
    }
    if (passesLeft > 1)
        --passesLeft;
    _elapsed = 0;
    _backwards = reverses && !_backwards;
    waitSeconds = pauseSeconds;
    onRepeat();
}

} // namespace scene
