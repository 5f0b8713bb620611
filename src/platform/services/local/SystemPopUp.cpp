/*
 * Puts pop-ups and alerts on the kit's pop-up layer and ties the back key to them. Questions and
 * notices are built as alerts, which pass through showSystemPopUp like any other control.
 */
#include "platform/services/local/SystemPopUp.h"

#include "platform/host/Device.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Kit.h"

#include <limits>

namespace services {

namespace {

/// The back key is the last button.
void showSystemAlert(ui::AlertContent content)
{
    // Copied before content is moved into the alert. There must be at least one button.
    const auto onBack = content.buttons.back().triggered;
    const auto alert = scene::make<ui::Alert>(std::move(content));
    showSystemPopUp(alert, {*alert, [shown = alert.get(), onBack] {
                                shown->close();
                                onBack();
                            }});
}

} // namespace

void showSystemPopUp(const std::shared_ptr<ui::Control>& popUp, core::Callback<> onBack)
{
    ui::Kit::current().popUps().add(popUp);
    // The highest priority lets this listener see the key first, and stopping the event then keeps
    // it from the others.
    host::Device::current().listen(
        host::Device::KEY_DOWN, *popUp,
        [shown = popUp.get(), onBack = std::move(onBack)](host::KeyEvent& event) {
            // With one pop-up over another, only the upper one reacts.
            if (event.key != host::Key::Back || !ui::Kit::current().popUps().isTopLevel(*shown))
                return;
            event.preventDefault();
            event.stopImmediatePropagation();
            onBack();
        },
        std::numeric_limits<int>::max());
}

void showSystemQuestion(std::string title, std::string message, ui::ButtonItem accept, ui::ButtonItem decline)
{
    showSystemAlert({std::move(message), std::move(title), {std::move(accept), std::move(decline)}});
}

void showSystemNotice(std::string title, std::string message)
{
    showSystemAlert({std::move(message), std::move(title), {{localText("Close", "IDS_LOCAL_CLOSE")}}});
}

} // namespace services
