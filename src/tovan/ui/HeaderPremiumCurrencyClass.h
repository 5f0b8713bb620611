#pragma once

#include "platform/ui/TapTracker.h"
#include "tovan/ui/HeaderBox.h"

namespace tovan {

class HeaderWifiIconClass;

/// The player's pearls, with a plus that leads to buying more; while the game is offline the connection indicator
/// takes its place. Lives in a header and keeps itself current.
class HeaderPremiumCurrencyClass final : public HeaderBox {
public:
    /// Room for four digits at the count's full size between the pearl and the plus.
    static constexpr double WIDTH = 108;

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
