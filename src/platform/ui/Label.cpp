/*
 * Turns the label's properties into one request to its text view, which answers with the size the
 * text takes. The format is put together anew for each request, so a single override holds even
 * when the theme supplies the rest.
 */
#include "platform/ui/Label.h"

#include "platform/host/Html.h"

namespace ui {

Label::Label(std::string_view styleName, std::string text)
    : Control(styleName), _view(addChild(scene::make<TextView>()))
{
    setText(std::move(text));
}

std::string Label::shownText() const
{
    return withoutTrailingSpace(*_html ? host::htmlToPlainText(text()) : text());
}

host::TextFormat Label::format() const
{
    host::TextFormat format = *_format;
    format.size = _fontSize->value_or(format.size);
    format.colour = _colour->value_or(format.colour);
    format.align = _align->value_or(format.align);
    return format;
}

core::Size Label::measure()
{
    return padding().around(_view->show({.text = withoutTrailingSpace(text()),
                                         .format = format(),
                                         .html = *_html,
                                         .htmlClasses = *_htmlClasses,
                                         .wrap = *_wrap,
                                         .overflow = *_overflow,
                                         .width = contentWidthLimit(),
                                         .height = contentHeightLimit()}));
}

void Label::layoutChildren()
{
    // Shown again because `measure` is skipped when both extents are given, and otherwise ran
    // before the final size was known. The qualified name keeps a subclass's `measure` out of
    // this.
    Label::measure();
    _view->placeIn(contentRect(), *_verticalAlign);
}

} // namespace ui
