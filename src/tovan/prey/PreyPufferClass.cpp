/*
 * Runs the puffer as a chain of animations, where the end of each one picks the next from the
 * status at that moment.
 */
#include "tovan/prey/PreyPufferClass.h"

namespace tovan {
namespace {

constexpr std::string_view SMALL = "Small_Swim";
constexpr std::string_view INFLATING = "Small_To_Big";
constexpr std::string_view BIG = "Big_Swim";
constexpr std::string_view DEFLATING = "Big_To_Small";

} // namespace

void PreyPufferClass::initialize()
{
    ShowArmature("PreyPufferFish", {.onComplete = {*this, &PreyPufferClass::OnAnimationComplete}});
    _armature->PlayAnimationByName(SMALL, 1);
    setTouchable(false);
    InitialBehavior(1.6 * lib::Common::PI);
}

void PreyPufferClass::OnAnimationComplete(const std::string& name)
{
    std::string_view next = SMALL;
    if (name == SMALL && _status == FATAL)
        next = INFLATING;
    else if (name == INFLATING)
        next = BIG;
    else if (name == BIG)
        next = _status == NORMAL ? DEFLATING : BIG;
    // Both changes of shape count as big. A calmed puffer plays DEFLATING still inedible, and
    // becomes edible when SMALL follows.
    MakeMeEdible(next == SMALL);
    _armature->PlayAnimationByName(next, 1);
}

} // namespace tovan
