/*
 * The root navigator brings up the launch picture, then the theme, then the loading screen, and
 * turns the rows of the screen table into registered screens once asset loading reports 1. From
 * then on, events from the screens drive navigation: each registered route either shows a named
 * screen or goes back one step. Both ways end in showScreen(), which records the id in the back
 * stack before the base class shows it. A change of screen is also passed to analytics.
 */
#include "tovan/shell/RootClass.h"

#include "lib/controls/OrvaneSlideTransitionManager.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "tovan/pond/EggClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/LaunchImage.h"
#include "tovan/shell/ScreenLoadingClass.h"
#include "tovan/shell/ScreenTable.h"
#include "tovan/shell/WaitingAlert.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan {

using lib::Loc;

RootClass::RootClass()
    : _transitionManager(std::make_unique<lib::OrvaneSlideTransitionManager>(*this)),
      _waitingForServerAlert(std::make_unique<WaitingAlert>(*this))
{
    _transitionManager->setDuration(SCREEN_TRANSITION_TIME);
    listen(ui::CHANGE, *this, &RootClass::OnScreenChanged);
}

RootClass::~RootClass() = default;

void RootClass::initialize()
{
    _launchImage = addChild(scene::make<LaunchImage>());
    _theme = std::make_shared<TovanMobileTheme>(lib::DeviceDetailsClass::Obj->ContentScaleFactor());
    _theme->listen(ui::COMPLETE, *this, &RootClass::OnThemeLoaded);
}

void RootClass::OnThemeLoaded()
{
    // The loading screen takes its picture from the theme, so it can be made only now. It is added
    // before the launch picture goes, and the event comes last so that its listeners find the
    // loading screen in place.
    _assetLoadingScreen =
        addChild(scene::make<ScreenLoadingClass>(core::Callback<>(*this, &RootClass::BackButtonHandler)));
    _launchImage->dispose();
    dispatch(THEME_LOADED);
}

void RootClass::AssetLoadingUpdate(double progress)
{
    _assetLoadingScreen->AssetLoadingUpdate(progress);
    // The comparison is exact: 0.99 moves the bar but registers nothing, so the caller has to
    // finish with 1 itself.
    if (progress == 1) {
        EggClass::PregenerateDisplacementMap();
        showOnAssetsLoaded();
    }
}

void RootClass::showOnAssetsLoaded()
{
    for (const ScreenRow& row : ScreenTable())
        RegisterScreen(row);
    _assetLoadingScreen->UpdateLoadingText(Loc::T("Checking the connection...", "IDS_LOADING_CHECKING_CONNECTION"));
}

void RootClass::RegisterScreen(const ScreenRow& row)
{
    ui::ScreenEntry entry{.make = row.make, .kept = row.id == POND};
    // The target "fishSlots" becomes the event "showFishSlots", which must match what the screen
    // dispatches.
    for (const std::string& target : row.leadsTo)
        entry.routes.push_back({"show" + core::asciiUpper(target.substr(0, 1)) + target.substr(1), target});
    if (row.id != MAIN_MENU)
        entry.routes.push_back({std::string(ui::COMPLETE), core::Callback<>(*this, &RootClass::GotoPreviousScreen)});
    addScreen(row.id, std::move(entry));
}

void RootClass::CloseAssetLoadingScreen()
{
    if (_assetLoadingScreen)
        _assetLoadingScreen->dispose();
}

std::shared_ptr<ui::Screen> RootClass::showScreen(const std::string& id)
{
    // Showing the same id twice puts two entries on the stack, and going back then leads to that
    // id again.
    _screenStack.push_back(id);
    return Navigator::showScreen(id);
}

void RootClass::GotoPreviousScreen()
{
    const std::size_t depth = _screenStack.size();
    // With mainMenu, shop, shopPearls on the stack, this copies "shop", cuts the stack to
    // mainMenu, and showScreen() pushes shop again. With fewer than two entries the stack is
    // emptied and the main menu shown. The copy is needed because the resize destroys the entry.
    const std::string previous = depth >= 2 ? _screenStack[depth - 2] : MAIN_MENU;
    _screenStack.resize(depth >= 2 ? depth - 2 : 0);
    showScreen(previous);
}

void RootClass::OnScreenChanged()
{
    if (auto* analytics = GameClass::Obj->Analytics())
        analytics->TrackView(activeScreenID());
    else
        GameClass::HandleError("screenChangedHandler(): GameClass.Obj.Analytics == null", true);
}

void RootClass::BackButtonHandler()
{
    GameClass::ShowAlertYesNo(Loc::T("Do you want to exit VESSA?", "IDS_QUIT_GAME_MESSAGE", {Settings::GAME_NAME}),
                              Loc::T("Quit Game?", "IDS_QUIT_GAME_TITLE"), lib::AlertType::ALERT_WARNING,
                              {host::Device::current(), &host::Device::quit});
}

void RootClass::ShowWaitingForServerAlert(const std::string& text)
{
    _waitingForServerAlert->Show(text.empty() ? Loc::T("Waiting for server...", "IDS_WAITING_FOR_SERVER") : text);
}

void RootClass::HideWaitingForServerAlert()
{
    _waitingForServerAlert->Hide();
}

} // namespace tovan
