/*
 * Decides when to offer the feedback panel and handles the choices of the alert: support, store
 * page or neither. The check only schedules the panel; the daily interval starts when
 * AskForPlayerFeedback shows the alert.
 */
#include "tovan/shell/PlayerFeedback.h"

#include "lib/locale/Loc.h"
#include "lib/platforms/OpenURL.h"
#include "platform/host/Device.h"
#include "platform/scene/Tween.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/menu/PopupSupportClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

namespace tovan {

namespace {

using lib::Loc;

constexpr int FIRST_KOI_ID = 1;
constexpr int SECONDS_BETWEEN_ASKING = 86400;
constexpr double PANEL_DELAY_SECONDS = 15;

} // namespace

// The current pond fish must be the first koi, the app not yet marked as rated and the last ask at
// least a day back. At 86399 seconds nothing happens, at 86400 the panel follows 15 seconds later.
void PlayerFeedback::CheckCanAskForPlayerFeedback()
{
    const auto koi = _game.GameData().CurrentPondFish();
    if (koi && koi->Fid() == FIRST_KOI_ID && !_game.FlagAppRated() &&
        _game.GameData().SecondsSinceLastAskPlayerRateUsTime() >= SECONDS_BETWEEN_ASKING)
        scene::delayCall(PANEL_DELAY_SECONDS, {*this, [this] { _game.Pond().AddFeedbackPanel(); }});
}

void PlayerFeedback::AskForPlayerFeedback()
{
    GameClass::ShowAlert(
        Loc::T("Do you need any help, or would you like to rate us?", "IDS_GIVE_US_FEEDBACK_MESSAGE"),
        Loc::T("Please give us your feedback", "IDS_GIVE_US_FEEDBACK_TITLE"), lib::AlertType::ALERT_INFO,
        {{.label = Loc::T("Support", "IDS_HELP_SUPPORT"), .triggered = {*this, &PlayerFeedback::OpenSupport}},
         {.label = Loc::T("Rate Us", "IDS_RATE_US"), .triggered = {*this, &PlayerFeedback::RateGameHandler}},
         {.label = Loc::T("Cancel", "IDS_CANCEL"), .backButtonDefault = true}});
    // Recorded whichever button is chosen later, so Cancel counts as having been asked.
    _game.GameData().SetNowAsLastAskPlayerRateUsTime();
}

void PlayerFeedback::OpenSupport()
{
    // Offline, the flag for new messages stays set, as the player has not got to see them.
    if (_game.ServerIsOffline()) {
        PopupSupportClass::ShowNoConnection();
        return;
    }
    _game.SetFlagNewSupportMessages(false);
    scene::make<PopupSupportClass>()->Show();
}

void PlayerFeedback::OpenStorePage()
{
    lib::OpenURL::OpenGooglePlayAppPage(host::Device::current().settings().text("packageId", "invalid.vessa"));
}

void PlayerFeedback::RateGameHandler()
{
    OpenStorePage();
    // Opening the page counts as having rated, whatever the player does there, and ends the
    // asking.
    _game.SetFlagAppRated(true);
    _game.AnalyticsTrackFTUE("appRated");
}

} // namespace tovan
