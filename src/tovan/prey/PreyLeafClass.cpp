#include "tovan/prey/PreyLeafClass.h"

#include "tovan/pond/ThreeLayerPlant.h"

namespace tovan {
namespace {

/// From the plant's centre, as a share of its size.
constexpr double HEART_OF_PLANT = 0.1;
// A hidden leaf keeps a trace of its velocity, and so its direction.
constexpr double CREEPING_SPEED = 0.001;
constexpr double HIDING_BRAKE = 1e-7;

} // namespace

void PreyLeafClass::initialize()
{
    ShowArmature("PreyLeaf", {});
    InitialBehavior();
}

void PreyLeafClass::PerformMove(double seconds)
{
    SetHiding(_status != NORMAL && IsInHidingPlace());
    if (_hiding) {
        if (_v.length() > CREEPING_SPEED)
            _v *= HIDING_BRAKE;
        _speed = _v.length();
        _armature->StopCurrentAnimation();
    } else {
        Accelerate(seconds);
        _armature->PlayCurrentAnimation();
    }
    LimitSpeed(SpeedCap());
}

bool PreyLeafClass::IsInHidingPlace() const
{
    const ThreeLayerPlant* plant = _hidingPlace.get();
    return plant && std::abs(_p.x - plant->x()) <= HEART_OF_PLANT * plant->width() &&
           std::abs(_p.y - plant->y()) <= HEART_OF_PLANT * plant->height();
}

void PreyLeafClass::SetHiding(bool hiding)
{
    if (std::exchange(_hiding, hiding) == hiding)
        return;
    _armature->Display().setVisible(!hiding);
    MakeMeEdible(!hiding);
}

void PreyLeafClass::DestroyDataWhenDie()
{
    // The armature goes back to the pool, and the next leaf must be seen.
    SetHiding(false);
    PreyBaseClass::DestroyDataWhenDie();
}

} // namespace tovan
