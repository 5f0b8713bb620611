#pragma once

#include "tovan/koi/MovingObject.h"

namespace tovan {

class PlayerFishClass;

/// A prey as the koi knows it: something to lunge at and to eat. Every prey derives from it.
class Quarry : public MovingObject {
public:
    virtual bool IsEdible() const = 0;
    /// The prey's last word, once it is within the koi's mouth.
    virtual bool CanBeEaten(PlayerFishClass& koi) = 0;
    /// It dies.
    virtual void Eaten() = 0;

    /// The id of its kind.
    virtual int Type() const = 0;
    /// The experience and the energy that a meal of it gives.
    virtual int FoodPoints() const = 0;
    virtual int EnergyPoints() const = 0;
};

} // namespace tovan
