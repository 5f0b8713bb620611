#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The pearl list as a screen of the shop.
class ScreenShopGetPearlsClass final : public ScreenBasePanelClass {
public:
    ScreenShopGetPearlsClass();

private:
    void initializeHandler() override;
};

} // namespace tovan
