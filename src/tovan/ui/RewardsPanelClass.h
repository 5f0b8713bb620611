#pragma once

#include "tovan/ui/RewardClass.h"

namespace tovan {

struct Reward;

/// The badges of a reward in a row, dragon points before pearls. The first badge is centred on the panel's origin, and
/// `bounds()` covers them all.
class RewardsPanelClass final : public ui::Control {
public:
    explicit RewardsPanelClass(const Reward* rewards = nullptr, double badgeScale = 1, double separation = 10);

    /// Null shows nothing.
    void UpdateRewardIcons(const Reward* rewards);
    void ClearRewardIcons() { disposeChildren(); }

private:
    void AddBadge(RewardClass::Type type, int amount);

    double _badgeScale;
    double _separation;
};

} // namespace tovan
