/*
 * Shows the game's alerts and serves code that has no controller at hand, through static methods
 * that go by Obj. Each form of alert sends its options through Sounded, so the sound starts before
 * the pop-up is made. Of the methods here only HandleError checks that the controller exists.
 */
#include "lib/controls/ControlsHelper.h"
#include "platform/host/Device.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameJobs.h"
#include "tovan/shell/SessionExpiredClass.h"
#include "tovan/shell/VersionClass.h"

#include <fmt/format.h>

namespace tovan {

namespace {

using lib::AlertType;
using lib::ControlsHelper;

/// Plays the error sound for the alarming types, and gives the options back.
lib::AlertOptions Sounded(lib::AlertOptions options)
{
    // The test names the quiet types, so a type added later sounds the error unless it is listed
    // here.
    if (options.type != AlertType::ALERT_INFO && options.type != AlertType::ALERT_SUCCESS)
        GameClass::Obj->Audio().Play("Qor_UI_Error");
    return options;
}

} // namespace

std::shared_ptr<ui::Alert> GameClass::ShowAlert(std::string message, Title title, AlertType type,
                                                const std::vector<lib::AlertButton>& buttons, lib::Icon icon,
                                                bool internationalText)
{
    return ControlsHelper::ShowAlert(
        Sounded({std::move(message), std::move(title), type, std::move(icon), internationalText}), buttons);
}

std::shared_ptr<ui::Alert> GameClass::ShowAlertOk(std::string message, Title title, AlertType type,
                                                  core::Callback<> onOk, lib::Icon icon, bool internationalText)
{
    return ControlsHelper::ShowAlertOk(
        Sounded({std::move(message), std::move(title), type, std::move(icon), internationalText}), std::move(onOk));
}

std::shared_ptr<ui::Alert> GameClass::ShowAlertYesNo(std::string message, Title title, AlertType type,
                                                     core::Callback<> onYes, core::Callback<> onNo, lib::Icon icon,
                                                     bool internationalText)
{
    return ControlsHelper::ShowAlertYesNo(
        Sounded({std::move(message), std::move(title), type, std::move(icon), internationalText}), std::move(onYes),
        std::move(onNo));
}

void GameClass::HandleError(const std::string& message, bool silent)
{
    // Without a controller there is nothing to show an alert with. This is the case while the jobs
    // are being constructed and after the controller is gone: a silent error is then dropped, and
    // any other becomes an exception for the caller.
    if (Obj)
        Obj->_jobs->errors.HandleError(message, silent);
    else if (!silent)
        throw std::runtime_error(message);
}

void GameClass::SessionExpired()
{
    // The snapshot is told first, so it has dealt with the expiry before the player sees the
    // pop-up.
    Obj->_jobs->snapshot.OnSessionExpired();
    SessionExpiredClass::Show();
}

std::string GameClass::BuildInfo()
{
    // A player who has no Uid yet leaves the last field empty.
    return fmt::format("v: {}, s: {}, u: {} ", AppClass::Version(), VersionClass::SERVER_MODE,
                       Obj->GameData().PlayerProfile().Uid.value_or(""));
}

void GameClass::OnBuildInfoLabelTriggered()
{
    host::Device::current().setClipboardText(BuildInfo());
}

} // namespace tovan
