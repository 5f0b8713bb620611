#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/TextView.h"

namespace ui {

/// A text, plain or in the host's small HTML. It is as large as the text needs; given less room, the text wraps if it
/// may, and then shrinks.
class Label : public Control {
public:
    explicit Label(std::string_view styleName = {}, std::string text = {});

    const std::string& text() const { return *_text; }
    void setText(std::string text) { _text = std::move(text); }
    std::string shownText() const override;

    /// With the three changes below applied.
    host::TextFormat format() const;
    void setFormat(host::TextFormat format) { _format = std::move(format); }
    // These change one thing about the format, whoever supplies that.
    void setFontSize(double size) { _fontSize = size; }
    void setColour(scene::Colour colour) { _colour = colour; }
    void setAlign(host::TextAlign align) { _align = align; }

    void setHtml(bool html) { _html = html; }
    void setHtmlClasses(host::HtmlClasses classes) { _htmlClasses = std::move(classes); }
    /// Lines break at the label's width, or at its greatest width.
    void setWrap(bool wrap) { _wrap = wrap; }
    void setOverflow(Overflow overflow) { _overflow = overflow; }
    /// In a label higher than its text; centred at first.
    void setVerticalAlign(Align align) { _verticalAlign = align; }

protected:
    core::Size measure() override;
    void layoutChildren() override;

private:
    std::shared_ptr<TextView> _view;
    Styled<std::string> _text{*this};
    Styled<host::TextFormat> _format{*this};
    Styled<std::optional<double>> _fontSize{*this};
    Styled<std::optional<scene::Colour>> _colour{*this};
    Styled<std::optional<host::TextAlign>> _align{*this};
    Styled<bool> _html{*this};
    Styled<host::HtmlClasses> _htmlClasses{*this};
    Styled<bool> _wrap{*this};
    Styled<Overflow> _overflow{*this, Overflow::Shrink};
    Styled<Align> _verticalAlign{*this, Align::Centre};
};

} // namespace ui
