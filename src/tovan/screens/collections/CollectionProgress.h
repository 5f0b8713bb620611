#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "tovan/screens/collections/CollectionHalf.h"

namespace tovan {

/// All of a pattern's row but its koi or dragon: the name, the rarity, the count, the rewards, and an arrow or a tick.
/// It lies over the whole of the row that owns it.
class CollectionProgress final : public ui::LayoutGroup {
public:
    /// Across, as shares of the width; down, in units.
    struct Places {
        double textLeft;
        double nameRight;
        double textTop;
        double pearlsCentre;
        double pointsCentre;
        double badgesMiddle;
    };

    CollectionProgress(CollectionKind kind, Places places) : _kind(kind), _places(places) {}

    void Show(const CollectionContext& half);

private:
    void initialize() override;
    void postLayout() override;
    void UpdateRewardIcons(const Reward* reward, bool collected);

    CollectionKind _kind;
    Places _places;
    std::shared_ptr<ui::Label> _name;
    std::shared_ptr<ui::Label> _rarity;
    std::shared_ptr<ui::Label> _completion;
    ui::View _arrow;
    ui::View _tick;
    ui::View _redDot;
    std::vector<ui::View> _badges;
};

} // namespace tovan
