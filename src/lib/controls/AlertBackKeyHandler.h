#pragma once

#include "platform/host/DeviceEvents.h"
#include "platform/ui/Alert.h"

namespace lib {

/// Lets the back key close the alert that is on top, before any pop-up or screen hears of it. It keeps no list: each
/// registered alert owns a listener, which ends with it.
class AlertBackKeyHandler final {
public:
    AlertBackKeyHandler() = delete;

    /// The handlers run once the key has closed the alert.
    static void RegisterAlert(ui::Alert& alert, std::vector<core::Callback<>> handlers);

private:
    static void KeyDownHandler(host::KeyEvent& event, ui::Alert& alert, const std::vector<core::Callback<>>& handlers);
};

} // namespace lib
