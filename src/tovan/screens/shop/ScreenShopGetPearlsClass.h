#pragma once

#include "tovan/screens/shop/ScreenShopCategoryBaseClass.h"

namespace tovan {

/// The pearl list as a screen of the shop.
class ScreenShopGetPearlsClass final : public ScreenShopCategoryBaseClass {
public:
    ScreenShopGetPearlsClass();

private:
    void initializeHandler() override;
};

} // namespace tovan
