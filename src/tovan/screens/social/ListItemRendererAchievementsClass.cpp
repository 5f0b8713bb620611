/*
 * Draws one award as a row with icon, name, description, reward, tick and red dot. The parts are
 * created once in initialize, filled from the current item in commitData, and the reward and tick
 * are placed in postLayout, when the row's size is known.
 */
#include "tovan/screens/social/ListItemRendererAchievementsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/RedDotClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/RewardsPanelClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;

namespace {

constexpr double AWARD_ICON_SIDE = 84;
constexpr double AWARD_BADGE_SCALE = 0.561;
constexpr double UNWON_REWARD_ALPHA = 0.3;
/// From the row's right edge to its reward, and to the end of its texts.
constexpr double AWARD_REWARD_MARGIN = 30, AWARD_TEXT_MARGIN = 92;

// A locked award hides its own picture. For a won one, a texture of that name is preferred, and
// without one the text is passed on as the picture's address.
ui::ImageSource IconOf(const AwardRow& award)
{
    if (!award.won)
        return art::iconAchievementLockedTexture.Texture();
    if (const auto texture = AssetManagerClass::Obj->getTexture(award.icon))
        return texture;
    return award.icon;
}

} // namespace

void ListItemRendererAchievementsClass::initialize()
{
    ListItemRendererBaseClass::initialize();
    setHeight(104);
    _icon = ControlsHelper::CreateImageLoader({}, this);
    _icon->setSize(AWARD_ICON_SIDE, AWARD_ICON_SIDE);
    // Half the side is taken off so that the share marks the icon's centre, not its left edge.
    _icon->setAnchors({.left = ui::share(0.135, -AWARD_ICON_SIDE / 2), .verticalCentre = 0});

    _name = ControlsHelper::CreateLabel({}, styles::BIG_WHITE_LEFT_LABEL, this);
    _name->setAnchors({.left = ui::share(0.27), .right = AWARD_TEXT_MARGIN, .top = 22});
    _description = ControlsHelper::CreateLabel({}, styles::BODY_WHITE_LEFT_LABEL, this);
    _description->setVerticalAlign(ui::Align::Start);
    _description->setAnchors(
        {.left = ui::share(0.27), .right = AWARD_TEXT_MARGIN, .top = ui::from(*_name, 2), .bottom = 6});

    _rewards = addChild(scene::make<RewardsPanelClass>(nullptr, AWARD_BADGE_SCALE));
    // Kept out of the layout because postLayout places it by hand.
    _rewards->setInLayout(false);
    _tick = addChild(art::koiCollectionTickTexture.Image());
    _redDot = addChild(scene::make<lib::RedDotClass>("!", 18, 18));
    _redDot->setScale(0.667);
}

void ListItemRendererAchievementsClass::commitData()
{
    _icon->setSource(IconOf(item()));
    _name->setText(item().name);
    _description->setText(item().description);
    _rewards->UpdateRewardIcons(item().rewards);
    // Both states are set here and below, so nothing of an earlier item remains in the row.
    _rewards->setAlpha(item().won ? 1 : UNWON_REWARD_ALPHA);
    _tick->setVisible(item().won);
    _redDot->setVisible(item().justUnlocked);
}

void ListItemRendererAchievementsClass::postLayout()
{
    // The panel is measured here as its width depends on its icons. In a row 600 wide the reward
    // ends at 570, so a panel of 80 is centred at 530, and the tick is centred on that right end.
    const double rewardEnd = width() - AWARD_REWARD_MARGIN;
    ui::centreAt(*_rewards, {rewardEnd - _rewards->bounds().width / 2, height() / 2});
    ui::centreAt(*_tick, {rewardEnd, 0.7 * height()});
}

} // namespace tovan
