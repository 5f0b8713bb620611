#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// What the shop's screens share: moving water behind them and the player's pearls in the header.
class ScreenShopCategoryBaseClass : public ScreenBasePanelClass {
protected:
    explicit ScreenShopCategoryBaseClass(std::string title)
    {
        _headerTitle = std::move(title);
        _enableBackgroundCaustics = true;
        _showPearls = true;
    }

    /// A handler that asks the navigator for another screen.
    core::Callback<> Dispatching(std::string_view event)
    {
        return {*this, [this, event] { dispatch(event); }};
    }
};

} // namespace tovan
