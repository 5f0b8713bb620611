#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Control.h"

namespace tovan {

class ServerInterfaceClass;

/// Shows the state of the connection to the game server, and tells the pearl box that owns it when to show it.
class HeaderWifiIconClass final : public ui::Control {
public:
    static constexpr std::string_view OFFLINE = "offline";
    /// Comes once the connection has held for a few seconds.
    static constexpr std::string_view ONLINE = "online";

    explicit HeaderWifiIconClass(ServerInterfaceClass& server);

private:
    void OnConnectionChanged(int state);
    void ShowState(int state);

    std::shared_ptr<scene::Image> _image;
    int _shownState;
    bool _online = true;
    scene::Tween _onlineCall;
};

} // namespace tovan
