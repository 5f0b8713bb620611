/*
 * Shows alerts and sees to it that a button and the back key lead to the same handler. `ShowAlert`
 * wraps each handler once and gives that wrapper both to the button and, where it applies, to
 * `AlertBackKeyHandler`. The alert is registered for the back key before it goes on the pop-up
 * layer. The Ok and Yes/No forms only supply the buttons.
 */
#include "lib/controls/AlertBackKeyHandler.h"
#include "lib/controls/ControlsHelper.h"
#include "lib/controls/InternationalTextAlert.h"
#include "lib/locale/Loc.h"
#include "platform/ui/Kit.h"

namespace lib {

namespace {

std::string DefaultTitle(AlertType type)
{
    switch (type) {
    case AlertType::ALERT_ERROR:
        return Loc::T("Error", "IDS_ALERT_ERROR");
    case AlertType::ALERT_STOP:
        return Loc::T("Stop", "IDS_ALERT_STOP");
    case AlertType::ALERT_WARNING:
        return Loc::T("Warning", "IDS_ALERT_WARNING");
    case AlertType::ALERT_INFO:
        return Loc::T("Information", "IDS_ALERT_INFO");
    case AlertType::ALERT_SUCCESS:
        return Loc::T("Success", "IDS_ALERT_SUCCESS");
    }
    // Reached only by a value that is none of the enumerators, which then gets no title.
    return {};
}

/// The kit owns it, since the alert is gone by the time its handler runs.
core::Callback<> FollowedBySound(const core::Callback<>& handler)
{
    // An empty handler stays empty, so that it is not wrapped into one that looks set.
    if (!handler)
        return {};
    return {ui::Kit::current(), [handler] {
                handler();
                PlaySoundGroup(ALERT_SOUNDS);
            }};
}

} // namespace

std::shared_ptr<ui::Alert> ControlsHelper::ShowAlert(const AlertOptions& options,
                                                     const std::vector<AlertButton>& buttons)
{
    // A title that is present but empty is used as it is; only an absent one brings in the default
    // for the type.
    ui::AlertContent content{.message = options.message,
                             .title = options.title ? *options.title : DefaultTitle(options.type),
                             .icon = options.icon.view};
    std::vector<core::Callback<>> backKeyHandlers;
    for (const AlertButton& button : buttons) {
        const core::Callback<> handler = FollowedBySound(button.triggered);
        content.buttons.push_back({.label = button.label, .triggered = handler, .icon = button.defaultIcon.view});
        // A lone button answers the back key without being marked, so Ok needs no flag. Of Yes and
        // No, only the marked No is added. If several are marked, all their handlers are added; if
        // none of several is, the list stays empty.
        if (button.backButtonDefault || buttons.size() == 1)
            backKeyHandlers.push_back(handler);
    }

    std::shared_ptr<ui::Alert> alert =
        options.internationalText ? scene::make<InternationalTextAlert>(content) : scene::make<ui::Alert>(content);
    // The listener belongs to the alert, so it has to run ahead of the closing that ends the
    // alert. It covers buttons without a handler as well.
    constexpr int BEFORE_CLOSING = 1;
    for (const auto& button : alert->buttons())
        button->listen(
            ui::TRIGGERED, *alert, [] { PlaySoundGroup(ALERT_SOUNDS); }, BEFORE_CLOSING);
    // An alert without buttons has no answer for the back key to give, so it is not registered and
    // the key does not close it through this path.
    if (!buttons.empty())
        AlertBackKeyHandler::RegisterAlert(*alert, std::move(backKeyHandlers));
    ui::Kit::current().popUps().add(alert);
    return alert;
}

std::shared_ptr<ui::Alert> ControlsHelper::ShowAlertOk(const AlertOptions& options, core::Callback<> ok)
{
    return ShowAlert(options, {{.label = Loc::T("Ok", "IDS_OK"), .triggered = std::move(ok)}});
}

std::shared_ptr<ui::Alert> ControlsHelper::ShowAlertYesNo(const AlertOptions& options, core::Callback<> yes,
                                                          core::Callback<> no)
{
    return ShowAlert(options,
                     {{.label = Loc::T("Yes", "IDS_YES"), .triggered = std::move(yes)},
                      {.label = Loc::T("No", "IDS_NO"), .triggered = std::move(no), .backButtonDefault = true}});
}

} // namespace lib
