#pragma once

#include "lib/controls/EffectsListItemRenderer.h"
#include "tovan/model/ScreenContext.h"

namespace tovan {

/// A pattern in the random koi shop: a sample koi, the name, how much of it is collected, and an arrow.
class ListItemRendererRandomKoiBaseClass : public lib::EffectsListItemRenderer<ShopPatternContext> {
protected:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;
    void PlaceSubLabel(double left);

    std::shared_ptr<ui::Label> _nameLabel;
    std::shared_ptr<ui::Label> _subLabel;
    ui::View _fish;
    ui::View _arrowImage;
};

/// An ordinary pattern, of which the player has collected a colour.
class ListItemRendererRandomKoiNormalClass final : public ListItemRendererRandomKoiBaseClass {};

/// A collector's pattern, which says instead that it is unlocked, or how many dragon points it takes.
class ListItemRendererRandomKoiCollectorsClass final : public ListItemRendererRandomKoiBaseClass {
private:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;

    ui::View _lockImage;
    ui::View _dragonPointLogo;
    int _requiredDragonPoints = 0;
    bool _isUnlocked = false;
};

} // namespace tovan
