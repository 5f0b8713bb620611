#pragma once

#include "lib/display/Filters.h"
#include "platform/host/TextLayout.h"
#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace lib {

/// A text in a fixed box, with glows and shadows: the plain kind for pictures laid out by hand, outside the UI kit.
/// It is drawn again when the stage next validates.
class TextField final : public scene::Sprite {
public:
    TextField(core::Size box, host::TextFormat format, bool multiline = false);

    core::Size Box() const { return _box; }
    bool Multiline() const { return _multiline; }

    /// As it was set, with any markup.
    const std::string& Content() const { return _content; }
    void SetContent(std::string content, bool markup = false);
    const host::TextFormat& Format() const { return _format; }
    void SetFormat(host::TextFormat format);
    const std::vector<ShadowFilter>& Filters() const { return _filters; }
    void SetFilters(std::vector<ShadowFilter> filters);

    /// The extent of the text itself, which may exceed the box.
    core::Size TextSize() const { return Layout().size(); }
    std::string shownText() const override { return Layout().plainText(); }
    std::vector<core::Rect> textInk() const override { return Layout().inkLines(); }
    std::u32string missingCharacters() const override { return Layout().missingCharacters(); }

private:
    void initialize() override;
    void onAddedToStage() override;
    host::TextLayout Layout() const;
    void Invalidate() { _drawnAtScale = 0; }
    void Redraw();

    core::Size _box;
    host::TextFormat _format;
    bool _multiline;
    std::string _content;
    bool _markup = false;
    std::vector<ShadowFilter> _filters;
    std::shared_ptr<scene::Image> _picture;
    double _drawnAtScale = 0;
};

} // namespace lib
