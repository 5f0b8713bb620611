/*
 * Turns a tap or a call into a new state and slides the thumb there by animating a single number,
 * the thumb's place. Each step of the slide invalidates the control, and the layout then derives
 * both the thumb's position and the word's opacity from that number.
 */
#include "platform/ui/ToggleSwitch.h"

namespace ui {

namespace {

constexpr double SLIDE_SECONDS = 0.15;
/// The track's length in thumbs, when nobody gives it one.
constexpr double NATURAL_LENGTH = 2.5;

} // namespace

ToggleSwitch::ToggleSwitch(std::string_view styleName)
    : Control(styleName), _taps(*this, {*this, &ToggleSwitch::onTap}), _text(addChild(scene::make<TextView>()))
{
    setTouchGroup(true);
}

void ToggleSwitch::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    // The state changes before the dispatch, so listeners already read the new one.
    showSelected(selected);
    dispatch(CHANGE);
}

void ToggleSwitch::showSelected(bool selected)
{
    if (std::exchange(_selected, selected) == selected)
        return;
    invalidate();
    // A slide still running writes the same field, and would fight the new slide or undo the
    // direct assignment below.
    _slide.cancel();
    const double place = selected ? 1 : 0;
    // Off the stage, or before a layout has shown the thumb, there is nothing to slide and the
    // place jumps.
    if (stage() && _thumb.view())
        _slide = scene::tween(*this, SLIDE_SECONDS)
                     .field(_thumbPlace, place)
                     .ease(core::Easing::EaseOut)
                     .onUpdate({*this, &ToggleSwitch::invalidate});
    else
        _thumbPlace = place;
}

void ToggleSwitch::setTexts(std::string on, std::string off)
{
    _onText = std::move(on);
    _offText = std::move(off);
    invalidate();
}

core::Size ToggleSwitch::measure()
{
    const core::Size thumb = sizeOf(_skins->thumb);
    return padding().around({thumb.width * NATURAL_LENGTH, thumb.height});
}

void ToggleSwitch::layoutChildren()
{
    const core::Rect box = contentRect();
    const double thumbWidth = sizeOf(_skins->thumb).width;
    const double travel = std::max(0.0, box.width - thumbWidth);
    _thumb.show(*this, _skins->thumb);
    // With a box 100 wide at x 0 and a thumb of 40, the travel is 60, so place 0.5 centres the
    // thumb at 50.
    if (_thumb.view())
        centreAt(*_thumb.view(), {box.x + thumbWidth / 2 + travel * _thumbPlace, box.centre().y});

    host::TextFormat format = *_labelFormat;
    format.align = host::TextAlign::Centre;
    // The word stands on the side that the thumb has left, clear of the track's end.
    const double room = std::max(0.0, travel - *_labelMargin);
    _text->show({.text = shownText(), .format = format, .width = room});
    _text->placeIn({box.x + (_selected ? *_labelMargin : thumbWidth), box.y, room, box.height});
    // The word changes at once with the state, but fades in with the slide: switched on, it has
    // alpha 0 at place 0 and 0.25 at place 0.25.
    _text->setAlpha(_selected ? _thumbPlace : 1 - _thumbPlace);
}

void ToggleSwitch::onTap(TapPhase phase)
{
    if (phase == TapPhase::Tapped)
        setSelected(!_selected);
}

} // namespace ui
