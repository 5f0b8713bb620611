#pragma once

#include "platform/scene/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace lib {

/// A badge with one character, for the top right corner of the control that owns it, or as a button's icon. Its
/// position is its centre, which the offsets place left of the parent's right edge and below its top.
class RedDotClass final : public ui::LayoutGroup {
public:
    static constexpr std::string_view LABEL_STYLE = "tovan-mobile-red-dot-label";

    explicit RedDotClass(std::string_view character, double offsetX = 0, double offsetY = 0);

    /// For the theme, whose rule for this class supplies the dot.
    void SetTexture(scene::TexturePtr texture);
    /// Happens by itself when the badge joins a control and when that changes size.
    void UpdatePosition();

private:
    void postLayout() override;
    void OnAdded(core::Event& event);
    void OnRemoved(core::Event& event);

    std::shared_ptr<ui::Label> _label;
    core::Point _offset;
};

} // namespace lib
