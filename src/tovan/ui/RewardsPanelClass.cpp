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
    if (amount <= 0)
        return;
    const auto badge = scene::make<RewardClass>(type, amount, _badgeScale);
    badge->setX(childCount() * (badge->bounds().width + _separation));
    addChild(badge);
}

} // namespace tovan
