#pragma once

#include "platform/host/DeviceEvents.h"
#include "platform/ui/Alert.h"

namespace tovan {

class RootClass;

/// The one alert without buttons under which the player waits for the server. While it is up the back key does nothing,
/// except on the loading screen. The navigator owns it.
class WaitingAlert final : public core::Object {
public:
    explicit WaitingAlert(const RootClass& root);

    void Show(std::string text);
    void Hide();

private:
    void CloseUnlessWanted();
    void OnKeyDown(host::KeyEvent& event);

    const RootClass& _root;
    core::Ref<ui::Alert> _alert;
    /// The alert outstays this while the app is in the background.
    bool _wanted = false;
};

} // namespace tovan
