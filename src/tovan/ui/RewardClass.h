#pragma once

#include "platform/ui/Control.h"

namespace tovan {

/// A badge for a reward: "+" and the amount over the currency's picture. Its pivot is at its centre.
class RewardClass final : public ui::Control {
public:
    enum class Type { DragonPoints, Pearls };

    RewardClass(Type type, int amount, double scale = 1);
};

} // namespace tovan
