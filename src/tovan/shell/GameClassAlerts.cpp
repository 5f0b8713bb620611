#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "platform/host/Device.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameJobs.h"
#include "tovan/shell/SessionExpiredClass.h"
#include "tovan/shell/VersionClass.h"

#include <fmt/format.h>

namespace tovan {

using lib::AlertType;
using lib::Loc;

std::shared_ptr<ui::Alert> GameClass::ShowAlert(std::string message, Title title, AlertType type,
                                                std::vector<lib::AlertButton> buttons, lib::AlertLook look)
{
    if (type == AlertType::Error || type == AlertType::Stop || type == AlertType::Warning)
        Obj->Audio().Play("Qor_UI_Error");
    return lib::ControlsHelper::ShowAlert(std::move(message), std::move(title), type, std::move(buttons),
                                          std::move(look));
}

std::shared_ptr<ui::Alert> GameClass::ShowAlertOk(std::string message, Title title, AlertType type,
                                                  core::Callback<> onOk, lib::AlertLook look)
{
    return ShowAlert(std::move(message), std::move(title), type, {{.label = Loc::T("Ok", "IDS_OK"), .triggered = onOk}},
                     std::move(look));
}

std::shared_ptr<ui::Alert> GameClass::ShowAlertYesNo(std::string message, Title title, AlertType type,
                                                     core::Callback<> onYes, core::Callback<> onNo, lib::AlertLook look)
{
    return ShowAlert(std::move(message), std::move(title), type,
                     {{.label = Loc::T("Yes", "IDS_YES"), .triggered = onYes},
                      {.label = Loc::T("No", "IDS_NO"), .triggered = onNo, .backButtonDefault = true}},
                     std::move(look));
}

void GameClass::HandleError(const std::string& message, bool silent)
{
    if (Obj)
        Obj->_jobs->errors.HandleError(message, silent);
    else if (!silent)
        throw std::runtime_error(message);
}

void GameClass::SessionExpired()
{
    SessionExpiredClass::Show();
}

std::string GameClass::BuildInfo()
{
    return fmt::format("v: {}, s: {}, u: {} ", AppClass::Version(), VersionClass::SERVER_MODE,
                       Obj->GameData().PlayerProfile().Uid.value_or(""));
}

void GameClass::OnBuildInfoLabelTriggered()
{
    host::Device::current().setClipboardText(BuildInfo());
}

} // namespace tovan
