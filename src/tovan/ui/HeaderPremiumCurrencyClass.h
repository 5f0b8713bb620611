#pragma once

#include "platform/ui/TapTracker.h"
#include "tovan/ui/HeaderBox.h"

namespace tovan {

class HeaderWifiIconClass;

/// The player's pearls, with a plus that leads to buying more; while the game is offline the connection indicator
/// takes its place. Lives in a header and keeps itself current.
class HeaderPremiumCurrencyClass final : public HeaderBox {
public:
    static constexpr double WIDTH = 92;

    HeaderPremiumCurrencyClass();

    /// From then on the box does not react to touches.
    void HidePlusButton();
    /// What won pearls fly to.
    scene::Image& Pearl() const { return *_icon; }

private:
    void Refresh();
    void ShowOffline(bool offline);
    void OnTap(ui::TapPhase phase);

    std::shared_ptr<scene::Image> _plus;
    std::shared_ptr<HeaderWifiIconClass> _connection;
    ui::TapTracker _taps;
};

} // namespace tovan
