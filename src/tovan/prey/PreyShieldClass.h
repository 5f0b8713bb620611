#pragma once

#include "tovan/prey/PreyBaseClass.h"

namespace tovan {

/// Wears armour. A bite knocks two plates off, once a second, and only a bare one can be eaten.
class PreyShieldClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

    bool CanBeEaten(PlayerFishClass& koi) override;

private:
    void initialize() override;
    void KnockOffPlates();
    void ShowPlate(int plate, bool shown);
    void DropPlate(int plate);

    /// Those still on; the last falls first.
    std::vector<int> _plates{0, 1, 2, 3};
    /// Milliseconds since the program started.
    std::optional<double> _lastBite;
};

} // namespace tovan
