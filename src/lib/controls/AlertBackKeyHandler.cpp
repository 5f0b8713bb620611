/*
 * Lets the Back key close an alert and then runs the handlers registered with it.
 */
#include "lib/controls/AlertBackKeyHandler.h"

#include "platform/host/Device.h"
#include "platform/ui/Kit.h"

namespace lib {

void AlertBackKeyHandler::RegisterAlert(ui::Alert& alert, std::vector<core::Callback<>> handlers)
{
    const auto onKey = [&alert, handlers = std::move(handlers)](host::KeyEvent& event) {
        KeyDownHandler(event, alert, handlers);
    };
    host::Device::current().listen(host::Device::KEY_DOWN, alert, onKey, ui::ALERT_KEY_PRIORITY);
}

void AlertBackKeyHandler::KeyDownHandler(host::KeyEvent& event, ui::Alert& alert,
                                         const std::vector<core::Callback<>>& handlers)
{
    // Only the topmost alert reacts, and only to a key press that nothing else has handled.
    if (event.key != host::Key::Back || event.isDefaultPrevented() || !ui::Kit::current().popUps().isTopLevel(alert))
        return;
    event.preventDefault();
    // Keeps the same press from reaching further listeners, such as that of an alert underneath.
    event.stopImmediatePropagation();
    // The alert is closed before the handlers run.
    alert.dispose();
    for (const core::Callback<>& handler : handlers)
        handler();
}

} // namespace lib
