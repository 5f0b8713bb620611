#pragma once

#include "lib/controls/EffectsListItemRenderer.h"
#include "tovan/model/ScreenContext.h"

namespace tovan {

/// A pattern in the random koi shop: a sample koi, the name, and how much of it is collected. A collector's pattern
/// says instead that it is unlocked, or how many dragon points it takes.
class ListItemRendererRandomKoiClass final : public lib::EffectsListItemRenderer<ShopPatternContext> {
private:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;
    std::string SubText() const;

    std::shared_ptr<ui::Label> _nameLabel;
    std::shared_ptr<ui::Label> _subLabel;
    ui::View _fish;
    ui::View _arrowImage;
    ui::View _lockImage;
    ui::View _dragonPointLogo;
};

} // namespace tovan
