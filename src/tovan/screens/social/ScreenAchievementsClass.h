#pragma once

#include "tovan/screens/social/ListCollectionAchievementsClass.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// Lists the awards, won or not. Those won since the last visit are marked on this visit only.
class ScreenAchievementsClass final : public ScreenBasePanelClass {
public:
    ScreenAchievementsClass();

private:
    void initializeHandler() override;
    void AddNextListItem() override;
    void AchievementsButtonHandler();

    std::shared_ptr<ListCollectionAchievementsClass> _awards = std::make_shared<ListCollectionAchievementsClass>();
};

} // namespace tovan
