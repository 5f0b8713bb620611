/*
 * Passes an error on to the log, the listeners, the server and analytics, and for one that is not
 * silent also wipes the local state and offers a reload. A server reset takes the same wipe and
 * reload without the report. An outdated app is held at an alert with the game paused.
 */
#include "tovan/shell/ErrorPath.h"

#include "lib/locale/Loc.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/ui/Alert.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PlayerFeedback.h"

namespace tovan {

using lib::AlertType;
using lib::Loc;

void ErrorPath::HandleError(const std::string& message, bool silent)
{
    // Something that fails in every frame must not bury the screen in alerts, nor the server in reports.
    const bool isRepeat = _crashAlert && message == _crashMessage && !_game.GameData().IsLoaded();
    if (isRepeat && !silent)
        return;

    lib::Common::OutputAppendText("\n " + message, lib::Common::LOG_GAME_ERROR);
    _game.dispatch(GameClass::EVENT_ERROR, false, GameClass::ErrorReport{message, silent});
    // The profile name has to be read before the wipe below empties the game data.
    _game.ServerPhp().ReportErrorRequest(_game.GameData().PlayerProfile().Name, message);
    // An error raised by the wipe itself comes back in here: it is reported, but the flag keeps it
    // from starting a second wipe inside the first.
    if (!silent && !_wiping)
        WipeAndOfferReload(message);
    if (auto* analytics = _game.Analytics())
        analytics->TrackException(!silent, message);
}

void ErrorPath::WipeAndOfferReload(const std::string& message)
{
    _wiping = true;
    _game.ClearLocalCache();
    _wiping = false;

    _crashMessage = message;
    _crashAlert = GameClass::ShowAlertOk(
        Loc::T("We've encountered an error. We're going to fix it as soon as possible, but in the meantime, click "
               "'ok' to refresh your game and take you back to the last saved state.",
               "IDS_CRASH_BODY"),
        {}, AlertType::ALERT_ERROR, {_game, &GameClass::RequestGameRefresh});
}

void ErrorPath::ServerResettingClient()
{
    _game.dispatch(GameClass::EVENT_SERVER_RESET);
    _game.ClearLocalCache();
    GameClass::ShowAlertOk(Loc::T("New data is available and your game is being updated. Press 'OK' to continue.",
                                  "IDS_SERVER_RESET_BODY"),
                           {}, AlertType::ALERT_INFO, {_game, &GameClass::RequestGameRefresh});
}

void ErrorPath::ShowClientNeedsToBeUpdated()
{
    // Pressing OK opens the store and puts the same alert up again, so a player who comes back
    // without updating still cannot play on.
    const auto openStore = [this] {
        PlayerFeedback::OpenStorePage();
        ShowClientNeedsToBeUpdated();
    };
    GameClass::ShowAlertOk(
        Loc::T("Please download the newest version from the Google Play Store.", "IDS_NEW_VERSION_ANDROID_GOOGLE_PLAY"),
        Loc::T("New version available", "IDS_NEW_VERSION_TITLE"), AlertType::ALERT_STOP, {*this, openStore});
    // On the repeated call the game is already paused, so this changes nothing.
    _game.SetPaused(true);
}

} // namespace tovan
