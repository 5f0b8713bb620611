/*
 * Awards are listed one row at a time: `initializeHandler` builds the list over `_awards` and
 * starts a delayed call, and each `AddNextListItem` adds a row and schedules the next. Opening the
 * screen also counts as seeing the new awards, so their record and their info panels are cleared.
 */
#include "tovan/screens/social/ScreenAchievementsClass.h"

#include "lib/locale/Loc.h"
#include "platform/ui/List.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/screens/social/ListItemRendererAchievementsClass.h"
#include "tovan/screens/social/SocialParts.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"

namespace tovan {

ScreenAchievementsClass::ScreenAchievementsClass()
{
    _headerTitle = lib::Loc::T("Awards", "IDS_AWARDS_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenAchievementsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    AddGameServicesButton(header(), {.handler = {*this, &ScreenAchievementsClass::AchievementsButtonHandler},
                                     .icon = art::socialButtonsRibbonUpTexture,
                                     .downIcon = art::socialButtonsRibbonDownTexture,
                                     .name = "achievementsButton"});
    content()
        .addChild(scene::make<ui::List<ListItemRendererAchievementsClass>>(_awards))
        ->setAnchors(ui::Anchors::fill());
    StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);

    GameClass::Obj->GameData().Achievements().ResetAchievementsRecentlyUnlocked();
    // The panels belong to the pond screen, which need not exist when this one opens.
    if (ScreenPondClass::Obj)
        ScreenPondClass::Obj->InfoPanelController().RemoveAllInfoPanelOfType<InfoPanelNewAchievementClass>();
}

void ScreenAchievementsClass::AddNextListItem()
{
    // The index moves on with each call, and the first call that adds nothing ends the chain, as
    // no further one is scheduled.
    if (_awards->AddAchievementByDisplayIndex(_nextAddListItemIndex++))
        StartAddNextListItemDelayedCall();
}

void ScreenAchievementsClass::AchievementsButtonHandler()
{
    GameSocialClass::ShowGameServiceAchievementsUI();
}

} // namespace tovan
