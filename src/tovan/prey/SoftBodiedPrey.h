#pragma once

#include "lib/animation/AnimationClass.h"
#include "tovan/prey/PreyBaseClass.h"

namespace tovan {

/// The base of the kinds that are one picture bent by a grid, in time with the game clock.
class SoftBodiedPrey : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

protected:
    /// The picture of that name, moved by the keys of the name followed by "Skeleton". Throws when either is missing.
    void ShowBody(const std::string& name);
    void FrameRender() override { _body->FrameRender(); }
    void DestroyDataWhenDie() override;

    std::optional<lib::AnimationClass> _body;
};

} // namespace tovan
