/*
 * Rebuilds a row of reward badges from scratch on each update, placing every new badge by the last
 * one already in the panel.
 */
#include "tovan/ui/RewardsPanelClass.h"

#include "tovan/model/tuning/PondTuning.h"

namespace tovan {

RewardsPanelClass::RewardsPanelClass(const Reward* rewards, double badgeScale, double separation)
    : _badgeScale(badgeScale), _separation(separation)
{
    UpdateRewardIcons(rewards);
}

void RewardsPanelClass::UpdateRewardIcons(const Reward* rewards)
{
    ClearRewardIcons();
    if (rewards) {
        AddBadge(RewardClass::Type::DragonPoints, rewards->dragonPoints);
        AddBadge(RewardClass::Type::Pearls, rewards->pearls);
    }
}

void RewardsPanelClass::AddBadge(RewardClass::Type type, int amount)
{
    // A currency without a reward takes no place, so pearls alone get the origin.
    if (amount <= 0)
        return;
    const auto badge = scene::make<RewardClass>(type, amount, _badgeScale);
    if (childCount() > 0) {
        // The badges differ in width, so each goes by the one before it.
        const scene::DisplayObject& previous = *childAt(childCount() - 1);
        // After a first badge 60 wide, a separation of 10 puts the second at x = 70.
        badge->setX(previous.x() + previous.bounds().width + _separation);
    }
    addChild(badge);
}

} // namespace tovan
