/*
 * Plays one armature as two animations with a hold between them. The end of the first sets
 * `_holding` and tells the owner; `Spread` uses up that hold to start the second, whose end
 * removes the rays.
 */
#include "tovan/pond/RadialBurst.h"

namespace tovan {

namespace {

constexpr std::string_view GATHER = "radialStart";
constexpr std::string_view SPREAD = "radialMid";

} // namespace

RadialBurst::RadialBurst(Listeners listeners)
    : _listeners(std::move(listeners)),
      _rays("yieldEggRadialAnimation", nullptr, {.onComplete = {*this, &RadialBurst::OnComplete}})
{
}

void RadialBurst::Gather(scene::Sprite& world, core::Point centre)
{
    Cancel();
    _rays.AddToParent(&world);
    _rays.SetPosition(centre.x, centre.y);
    _rays.SetAlpha(1);
    _rays.Display().setTouchable(false);
    _rays.PlayAnimationByName(GATHER, 1);
}

void RadialBurst::Spread()
{
    if (std::exchange(_holding, false))
        _rays.PlayAnimationByName(SPREAD, 1);
}

void RadialBurst::Cancel()
{
    _holding = false;
    _rays.RemoveFromParent();
}

void RadialBurst::OnComplete(const std::string& animation)
{
    if (animation == GATHER) {
        // Set before the call, so the listener may release the rays at once with `Spread`.
        _holding = true;
        _listeners.onGathered();
    } else {
        // The rays go before the listener runs, so a `Gather` called from it keeps its new ones.
        Cancel();
        _listeners.onSpread();
    }
}

} // namespace tovan
