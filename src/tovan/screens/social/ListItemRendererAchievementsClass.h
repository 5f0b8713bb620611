#pragma once

#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "tovan/screens/social/ListCollectionAchievementsClass.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

namespace tovan {

class RewardsPanelClass;

/// An award with its reward: locked and faint until it is won, and with a red dot while that is news.
class ListItemRendererAchievementsClass final : public ListRow<AwardRow> {
public:
    ListItemRendererAchievementsClass() { _createTouchHandler = false; }

private:
    void initialize() override;
    void commitData() override;
    void postLayout() override;

    std::shared_ptr<ui::ImageLoader> _icon;
    std::shared_ptr<ui::Label> _name;
    std::shared_ptr<ui::Label> _description;
    std::shared_ptr<RewardsPanelClass> _rewards;
    ui::View _tick;
    ui::View _redDot;
};

} // namespace tovan
