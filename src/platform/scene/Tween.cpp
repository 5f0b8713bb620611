/*
 * Turns chained calls on a handle into changes of one shared `TweenState`. Each change goes
 * through `edit`, which skips it once the tween has ended, and the state's `advance` acts on it in
 * later steps. The returned handles are copies that refer to the same state. The free functions
 * pass their arguments to the animator of the current stage.
 */
#include "platform/scene/Tween.h"

#include "platform/scene/Stage.h"
#include "platform/scene/TweenState.h"

namespace scene {

// The lock keeps the state alive while `change` runs. When the tween is gone or over, `change` is
// not called, so callbacks and functions handed to a setter are simply dropped.
template <class Change>
Tween Tween::edit(Change change) const
{
    if (const auto state = _state.lock(); state && state->isActive())
        change(*state);
    return *this;
}

Tween Tween::displayProperty(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to) const
{
    return edit([&](TweenState& state) {
        // Null for a delayed call too, which has no target, so that throws as well. A tween that
        // has ended never gets here and so never throws.
        auto* const object = dynamic_cast<DisplayObject*>(state.target());
        if (!object)
            throw std::logic_error("The tween's target is not a display object");
        // The bound functions hold a plain pointer. That is enough because the state checks
        // `isActive()`, false once the target is gone, before it calls a track.
        property(std::bind_front(get, object), std::bind_front(set, object), to);
    });
}

Tween Tween::x(double to) const
{
    // A second call adds a second track instead of replacing the first. Both are set in each step
    // in the order added, so the later one wins.
    return displayProperty(&DisplayObject::x, &DisplayObject::setX, to);
}

Tween Tween::y(double to) const
{
    return displayProperty(&DisplayObject::y, &DisplayObject::setY, to);
}

Tween Tween::scaleX(double to) const
{
    return displayProperty(&DisplayObject::scaleX, &DisplayObject::setScaleX, to);
}

Tween Tween::scaleY(double to) const
{
    return displayProperty(&DisplayObject::scaleY, &DisplayObject::setScaleY, to);
}

Tween Tween::rotation(double to) const
{
    return displayProperty(&DisplayObject::rotation, &DisplayObject::setRotation, to);
}

Tween Tween::alpha(double to) const
{
    return displayProperty(&DisplayObject::alpha, &DisplayObject::setAlpha, to);
}

Tween Tween::width(double to) const
{
    return displayProperty(&DisplayObject::width, &DisplayObject::setWidth, to);
}

Tween Tween::height(double to) const
{
    return displayProperty(&DisplayObject::height, &DisplayObject::setHeight, to);
}

Tween Tween::value(double from, double to, std::function<void(double)> set) const
{
    // The null getter makes `TweenState::start` leave `from` as given here.
    return edit([&](TweenState& state) { state.tracks.push_back({nullptr, std::move(set), from, to}); });
}

Tween Tween::property(std::function<double()> get, std::function<void(double)> set, double to) const
{
    // The 0 only fills the place: `start` overwrites it with what `get` returns, before the first
    // `set`.
    return edit([&](TweenState& state) { state.tracks.push_back({std::move(get), std::move(set), 0, to}); });
}

Tween Tween::field(double& number, double to) const
{
    return property([&number] { return number; }, [&number](double now) { number = now; }, to);
}

Tween Tween::ease(core::Easing easing) const
{
    return edit([&](TweenState& state) { state.easing = easing; });
}

Tween Tween::delay(double seconds) const
{
    // Replaces the earlier delay, so `delay(1).delay(2)` waits two seconds. On a tween under way
    // it holds up the current pass, since `advance` uses up the wait first.
    return edit([&](TweenState& state) { state.waitSeconds = std::max(0.0, seconds); });
}

Tween Tween::repeat(int passes, double pauseSeconds) const
{
    return edit([&](TweenState& state) {
        // With 3, two passes end in `onRepeat` and the third in `onComplete`. The count is lowered
        // only above 1 and ends the tween only at 1, so 0 or less runs on without end.
        state.passesLeft = passes;
        state.pauseSeconds = std::max(0.0, pauseSeconds);
    });
}

Tween Tween::reverse() const
{
    // Takes effect from the next pass on. With `repeat(2)` the numbers go to their ends and back;
    // with a single pass nothing changes.
    return edit([](TweenState& state) { state.reverses = true; });
}

Tween Tween::onStart(core::Callback<> callback) const
{
    // Called when the delay is over but before the starting values are read, so the callback may
    // still set them. Once the tween has started, a new callback is not called.
    return edit([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::onUpdate(core::Callback<> callback) const
{
    return edit([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::onRepeat(core::Callback<> callback) const
{
    return edit([&](TweenState& state) { state.onRepeat = std::move(callback); });
}

Tween Tween::onComplete(core::Callback<> callback) const
{
    // Without a target, this callback is also what keeps the state active.
    return edit([&](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::cancel() const
{
    // Also works from within a setter or callback of the tween: the state checks `isActive()`
    // before each further track and before `onUpdate`.
    edit([](TweenState& state) { state.end(); });
}

void Tween::setPaused(bool paused) const
{
    edit([&](TweenState& state) { state.paused = paused; });
}

bool Tween::isActive() const
{
    const auto state = _state.lock();
    return state && state->isActive();
}

bool Tween::isWaiting() const
{
    // A tween paused during its delay still counts as waiting, as its wait is not used up.
    return isActive() && _state.lock()->waitSeconds > 0;
}

Tween tween(core::Object& target, double seconds)
{
    return Stage::current().animator().tween(target, seconds);
}

Tween delayCall(double seconds, core::Callback<> callback)
{
    return Stage::current().animator().delayCall(seconds, std::move(callback));
}

void cancelTweens(const core::Object& target)
{
    // With no stage there is no animator to ask, so the call does nothing.
    if (Stage::exists())
        Stage::current().animator().cancelTweens(target);
}

bool isTweening(const core::Object& target)
{
    return Stage::exists() && Stage::current().animator().isTweening(target);
}

void animate(const core::Object& owner, core::Callback<double> step)
{
    Stage::current().animator().animate(owner, std::move(step));
}

void stopAnimating(const core::Object& owner)
{
    if (Stage::exists())
        Stage::current().animator().stopAnimating(owner);
}

} // namespace scene
