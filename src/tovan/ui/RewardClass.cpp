#include "tovan/ui/RewardClass.h"

#include "platform/ui/Label.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

/// Of the badge's size. The label lies a little to the left, so that the digits look centred beside the plus.
constexpr core::Point LABEL_CORNER{-0.05, 0.07};
constexpr double LABEL_HEIGHT = 34;

} // namespace

RewardClass::RewardClass(Type type, int amount, double scale)
{
    const bool points = type == Type::DragonPoints;
    const core::Size badge =
        addChild((points ? art::rewardDragonPointsTexture : art::rewardPearlsTexture).Image())->ownSize();
    const auto label = addChild(scene::make<ui::Label>(
        points ? styles::REWARD_DPOINTS_VALUE_LABEL : styles::REWARD_PEARLS_VALUE_LABEL, "+" + std::to_string(amount)));
    label->setSize(badge.width, LABEL_HEIGHT);
    label->setPosition(LABEL_CORNER.x * badge.width, LABEL_CORNER.y * badge.height);
    setSize(badge.width, badge.height);
    setPivot(badge.width / 2, badge.height / 2);
    setScale(scale);
}

} // namespace tovan
