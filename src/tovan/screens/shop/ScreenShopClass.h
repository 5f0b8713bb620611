#pragma once

#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The shop's front: four doors, to pearls, boosts, random koi and collector's koi.
class ScreenShopClass final : public ScreenBasePanelClass {
public:
    ScreenShopClass();

private:
    void initializeHandler() override;
    /// The place runs from 0 to 3, in reading order.
    std::shared_ptr<ui::Button> AddDoor(int place, std::string label, const art::Picture& picture,
                                        std::string_view event);
};

} // namespace tovan
