#pragma once

#include "tovan/prey/SoftBodiedPrey.h"

// The kinds of prey that have no trick: they differ in their look and in their row of the prey table.

namespace tovan {

/// Quick in a straight line, and slow to turn.
class PreyDartClass final : public SoftBodiedPrey {
public:
    using SoftBodiedPrey::SoftBodiedPrey;

private:
    void initialize() override
    {
        ShowBody("LongThin");
        InitialBehavior();
    }
};

/// Slow but nimble: a young koi's first meal.
class PreyTadpoleClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override
    {
        ShowArmature("PreyTadpole");
        setScale(0.9);
        InitialBehavior();
    }
};

/// Has the widest blind spot, so it is best stalked from behind.
class PreyBoatmanClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override
    {
        ShowArmature("PreyBoatman", {.animation = "wiggle"});
        setTouchable(false);
        InitialBehavior(1.5 * lib::Common::PI);
    }
};

/// Swims steadily, in wide curves.
class PreyUpDownFishClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override
    {
        ShowArmature("PreyUpDownFish");
        InitialBehavior();
    }
};

/// Drifts until the koi is close, then spins round and bolts.
class PreyFrostClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override
    {
        ShowArmature("PreyFrostFish");
        InitialBehavior();
    }
};

/// Fast even when calm.
class PreyTauntClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override
    {
        ShowArmature("PreyTauntFish");
        InitialBehavior();
    }
};

} // namespace tovan
