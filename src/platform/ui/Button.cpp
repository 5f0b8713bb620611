/*
 * Lays out a button's icon and label as one block and picks the views for its state. Both measure
 * and layoutChildren start from fitContent, so that the size asked for and the placing agree. A
 * touch or a change of selection invalidates the button, and viewForState then gives the skin and
 * the icon from the enabled, pressed and selected flags.
 */
#include "platform/ui/Button.h"

namespace ui {

Button::Button(std::string_view styleName, std::string label)
    : Control(styleName),
      _taps(*this, {*this, &Button::onTap}),
      _face(addChild(scene::make<scene::Sprite>())),
      _text(_face->addChild(scene::make<TextView>()))
{
    setLabel(std::move(label));
    setTouchGroup(true);
    _face->setTouchable(false);
}

void Button::setSelected(bool selected)
{
    // Setting the same value again dispatches nothing, so a listener may set it back without an
    // endless exchange.
    if (std::exchange(_selected, selected) == selected)
        return;
    invalidate();
    dispatch(CHANGE);
}

core::Size Button::measure()
{
    const core::Size content = fitContent().size;
    const core::Size reserved = reservedRoom();
    // The reserved room lies beside the content, so it adds to the width but only sets a minimum
    // for the height.
    return padding().around({content.width + reserved.width, std::max(content.height, reserved.height)});
}

void Button::layoutChildren()
{
    const Content content = fitContent();
    const Axis axis = contentAxis();
    core::Rect box = contentRect();
    box.width -= reservedRoom().width;
    const bool spread = *_contentAlign == Align::Stretch && axis.direction == Direction::Horizontal;
    const core::Size size{spread ? box.width : content.size.width, content.size.height};
    const core::Point origin{box.x + alignedOffset(*_contentAlign, size.width, box.width),
                             box.y + (box.height - size.height) / 2};
    // Gives the centre of a part at the start or the end of the block. With an icon of 20, a gap
    // of 5 and a label of 40, the block is 65 long and the centres lie at 10 and 45.
    const auto centreOf = [&](core::Size part, bool first) {
        const double half = axis.along(part) / 2;
        return origin + axis.point(first ? half : axis.along(size) - half, axis.across(size) / 2);
    };

    const bool iconFirst = *_iconPosition != IconPosition::Right;
    _icon.show(*_face, viewForState(icons()));
    if (_icon.view())
        centreAt(*_icon.view(), centreOf(content.icon, iconFirst));
    // A label without an icon goes to the start, which matters when the block is spread over the
    // whole box.
    const core::Point textCentre = centreOf(content.text, !iconFirst || !_icon.view());
    _text->placeIn(core::Rect{textCentre.x, textCentre.y}.inflated(content.text.width / 2, content.text.height / 2));

    // The face's alpha covers icon and label alike. With a disabled icon only the label fades;
    // otherwise the label keeps 1, or it would be dimmed twice, to 0.25 at an alpha of 0.5.
    _face->setAlpha(icons().disabled ? 1 : contentAlpha());
    _text->setAlpha(icons().disabled ? contentAlpha() : 1);
}

View Button::currentBackground() const
{
    const View skin = viewForState(*_skins);
    return skin ? skin : Control::currentBackground();
}

void Button::onTap(TapPhase phase)
{
    invalidate();
    if (phase != TapPhase::Tapped)
        return;
    // Listeners run before a toggle turns over, and still see the old selection.
    dispatch(TRIGGERED);
    if (_toggle)
        setSelected(!_selected);
}

View Button::viewForState(const StateViews& views) const
{
    if (!isEnabled() && views.disabled)
        return views.disabled;
    const bool pressed = isEnabled() && _taps.isPressed();
    // A selected button without a selected view shows its down view, as if held. The last resort
    // is the up view, which may be empty.
    if (_selected && views.selected)
        return pressed && views.selectedDown ? views.selectedDown : views.selected;
    return (pressed || _selected) && views.down ? views.down : views.up;
}

Axis Button::contentAxis() const
{
    return {*_iconPosition == IconPosition::Top ? Direction::Vertical : Direction::Horizontal};
}

Button::Content Button::fitContent()
{
    // The resting icon gives the size in every state, so that a press moves nothing.
    const core::Size icon = sizeOf(icons().up ? icons().up : viewForState(icons()));
    const std::string words = withoutTrailingSpace(label());
    const double gap = words.empty() || icon == core::Size{} ? 0 : *_gap;
    const Axis axis = contentAxis();
    // An icon at the side takes from the label's width, and one on top from its height. An icon of
    // 20 with a gap of 5 leaves the label 25 less.
    const core::Size taken = axis.size(axis.along(icon) + gap, 0);
    core::Size text = _text->show({.text = words,
                                   .format = *_labelFormat,
                                   .wrap = *_labelWrap,
                                   .width = less(contentWidthLimit(), taken.width + reservedRoom().width),
                                   .height = less(contentHeightLimit(), taken.height)});
    // An empty label must not add the height of a line.
    if (words.empty())
        text = {};
    return {icon, text,
            axis.size(axis.along(icon) + gap + axis.along(text), std::max(axis.across(icon), axis.across(text)))};
}

} // namespace ui
