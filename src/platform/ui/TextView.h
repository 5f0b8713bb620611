#pragma once

#include "platform/host/TextLayout.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Placement.h"

namespace ui {

/// What becomes of a text that does not fit its room.
enum class Overflow {
    Shrink, ///< It is set smaller and, when it would be too small to read, cut as well.
    Ellipsis,
    Visible,
};

struct TextContent {
    std::string text;
    host::TextFormat format;
    bool html = false;
    host::HtmlClasses htmlClasses;
    bool wrap = false;
    Overflow overflow = Overflow::Shrink;
    Extent width;
    /// Limits only text of several lines.
    Extent height;

    bool operator==(const TextContent&) const = default;
};

/// The part of a control that draws its text. It rasterises when it is first drawn, at the size it has on the screen,
/// and again only when the text changes or it has come to rest at another size.
class TextView final : public scene::DisplayObject {
public:
    TextView() { setTouchable(false); }

    /// Lays the text out, unless it is the same as before, and gives its size.
    core::Size show(TextContent content);
    /// Throws before the first `show`.
    const host::TextLayout& layout() const { return _layout.value(); }
    /// Aligned across the box as its format says.
    void placeIn(const core::Rect& box, Align vertical = Align::Centre);

    core::Rect boundsThrough(const core::Matrix& matrix) const override;
    std::vector<core::Rect> textInk() const override;
    bool isTextShortened() const override { return _layout && _layout->isShortened(); }
    std::u32string missingCharacters() const override
    {
        return _layout ? _layout->missingCharacters() : std::u32string();
    }

private:
    /// A band of the text's picture. A long text is several, of which only those in sight are kept.
    struct Strip {
        scene::TexturePtr texture;
        core::Rect bounds;
    };

    void render(scene::Painter& painter) override;
    void chooseScale(double shownScale);
    void drawStrips(const scene::Painter& painter);
    Strip rasterise(std::optional<core::Rect> area) const;

    TextContent _content;
    std::optional<host::TextLayout> _layout;
    std::vector<std::optional<Strip>> _strips;
    // In pixels to a unit.
    double _rasterScale = 0;
    double _lastShownScale = 0;
    double _stageScale = 0;
};

/// Without the blanks and empty lines at its end, which would push a text off its centre.
std::string withoutTrailingSpace(std::string_view text);

} // namespace ui
