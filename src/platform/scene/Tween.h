#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Easing.h"
#include "platform/core/Geometry.h"

namespace scene {

class DisplayObject;
class TweenState;

/// A handle on a tween or a delayed call, through which it is described and later called off:
///
///     scene::tween(*_panel, 0.3).x(0).alpha(1).ease(core::Easing::EaseOutBack).onComplete({*this, &Hud::OnShown});
///     _fade = scene::tween(*this, 2).value(1, 0, [this](double volume) { SetVolume(volume); }).delay(0.5);
///
/// The animation clock owns the tween, which ends with its target; dropping the handle changes nothing, and a handle
/// whose tween has ended does nothing. Properties start from the values they have when the delay is over.
class Tween final {
public:
    static constexpr int FOREVER = 0;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // Where the target ends up. These throw unless it is a display object.

    Tween x(double to) const;
    Tween y(double to) const;
    Tween position(double toX, double toY) const { return x(toX).y(toY); }
    Tween position(core::Point to) const { return position(to.x, to.y); }
    Tween scaleX(double to) const;
    Tween scaleY(double to) const;
    Tween scale(double to) const { return scaleX(to).scaleY(to); }
    Tween rotation(double to) const;
    Tween alpha(double to) const;
    Tween width(double to) const;
    Tween height(double to) const;

    // Any other number. The functions and the field are used only while the target lives, so they may refer to it.

    Tween value(double from, double to, std::function<void(double)> set) const;
    Tween property(std::function<double()> get, std::function<void(double)> set, double to) const;
    Tween field(double& number, double to) const;

    // Timing

    /// Linear unless set.
    Tween ease(core::Easing easing) const;
    Tween delay(double seconds) const;
    /// How many passes are left to make, counting the current one: so `repeat(1)` lets an endless tween run out.
    Tween repeat(int passes, double pauseSeconds = 0) const;
    /// Every second pass runs backwards.
    Tween reverse() const;

    Tween onStart(core::Callback<> callback) const;
    /// After the numbers have been set, in each frame.
    Tween onUpdate(core::Callback<> callback) const;
    /// After each pass but the last.
    Tween onRepeat(core::Callback<> callback) const;
    /// After the last pass, when the tween is no longer active.
    Tween onComplete(core::Callback<> callback) const;

    /// Leaves the numbers where they are and calls nobody.
    void cancel() const;
    void setPaused(bool paused) const;
    /// Until it completes, is cancelled or loses its target.
    bool isActive() const;
    /// Whether it is in its delay or in the pause between two passes.
    bool isWaiting() const;

private:
    template <class Change>
    Tween edit(Change change) const;
    Tween displayProperty(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to) const;

    std::weak_ptr<TweenState> _state;
};

// Short forms for the stage's animation clock; see `Animator`.

Tween tween(core::Object& target, double seconds);
Tween delayCall(double seconds, core::Callback<> callback);
void cancelTweens(const core::Object& target);
bool isTweening(const core::Object& target);

void animate(const core::Object& owner, core::Callback<double> step);
/// `scene::animate(*this, &Orb::AdvanceTime)`: calls the method or lambda with the passed seconds in every step.
template <std::derived_from<core::Object> Owner, class Function>
void animate(Owner& owner, Function step) requires(!std::same_as<Function, core::Callback<double>>)
{
    animate(owner, core::Callback<double>(owner, std::move(step)));
}
void stopAnimating(const core::Object& owner);

} // namespace scene
