#include "platform/ui/Scroller.h"

#include "platform/scene/Tween.h"

namespace ui {

namespace {

/// Units that a finger may wander and still be tapping.
constexpr double DRAG_THRESHOLD = 8;
/// Units a second above which a touch only catches the content, and taps nothing.
constexpr double CATCHING_SPEED = 120;
/// Units a second at which a short swipe turns the page.
constexpr double PAGE_TURNING_SPEED = 250;
constexpr double PAGE_SECONDS = 0.4;
/// A remainder below this part of a page makes no page of its own.
constexpr double LEAST_PAGE = 0.1;
constexpr double UNITS_A_NOTCH = 70;
constexpr double WHEEL_SECONDS = 0.25;
constexpr double BAR_MARGIN = 2;
constexpr double SHORTEST_BAR = 24;
constexpr double BAR_FADE_SECONDS = 0.3;

} // namespace

Scroller::Scroller(std::string_view styleName)
    : Control(styleName),
      _window(addChild(scene::make<scene::Sprite>())),
      _scrolled(_window->addChild(scene::make<scene::Sprite>())),
      _barHolder(addChild(scene::make<scene::Sprite>()))
{
    setSolid(true);
    _barHolder->setTouchable(false);
    _barHolder->setAlpha(0);
    listen(TOUCH, *this, &Scroller::onTouch);
    listen(WHEEL, *this, &Scroller::onWheel);
}

double Scroller::maxScrollPosition()
{
    validate();
    return _motion.maximum();
}

void Scroller::scrollTo(double position, double seconds, core::Easing easing)
{
    validate();
    _finger.reset();
    _motion.glideTo(position, seconds, easing);
    startMoving();
}

int Scroller::pageCount()
{
    const double maximum = maxScrollPosition();
    return windowLength() > 0 ? static_cast<int>(std::ceil(maximum / windowLength() - LEAST_PAGE)) + 1 : 1;
}

int Scroller::pageIndex()
{
    const int last = pageCount() - 1;
    if (last == 0 || _motion.target() >= _motion.maximum())
        return last;
    return std::clamp(static_cast<int>(std::lround(_motion.target() / windowLength())), 0, last);
}

void Scroller::scrollToPage(int page, double seconds, core::Easing easing)
{
    scrollTo(page * windowLength(), seconds, easing);
}

void Scroller::layoutChildren()
{
    const double before = scrollPosition();
    _motion.setMaximum(layoutContent() - windowLength());
    if (scrollPosition() != before)
        invalidate();
    _window->setClipRect(core::Rect{0, 0, width(), height()});
    _scrolled->setPosition(Axis{direction()}.point(-scrollPosition(), 0));
    layoutBar();
}

bool Scroller::isScrolling() const
{
    return _finger ? _dragging : std::abs(_motion.velocity()) > CATCHING_SPEED;
}

void Scroller::onRemovedFromStage()
{
    if (_finger)
        letGo();
    Control::onRemovedFromStage();
}

void Scroller::onTouch(const scene::TouchEvent& event)
{
    const scene::Touch& touch = event.touch;
    if (_finger == touch.id) {
        if (touch.phase == scene::TouchPhase::Ended || !isInteractive())
            letGo();
        else
            follow(touch);
    } else if (!_finger && touch.phase == scene::TouchPhase::Began && canBeScrolled()) {
        _dragging = isScrolling();
        _finger = touch.id;
        _pageAtTouch = pageIndex();
        if (!_motion.isAtRest())
            _motion.hold();
    }
}

void Scroller::onWheel(scene::WheelEvent& event)
{
    const double notches = event.notches.y != 0 ? event.notches.y : Axis{direction()}.along(event.notches);
    if (_finger || notches == 0 || !canBeScrolled())
        return;
    event.stopPropagation();
    if (_snapsToPages)
        scrollToPage(std::min(pageIndex() + (notches > 0 ? 1 : -1), pageCount() - 1), PAGE_SECONDS);
    else
        scrollTo(_motion.target() + notches * UNITS_A_NOTCH, WHEEL_SECONDS);
}

void Scroller::follow(const scene::Touch& touch)
{
    const auto along = [this](core::Point point) { return Axis{direction()}.along(globalToLocal(point)); };
    if (!_dragging && std::abs(along(touch.position) - along(touch.startPosition)) < DRAG_THRESHOLD)
        return;
    _dragging = true;
    if (!_motion.isHeld())
        _motion.hold();
    _motion.dragBy(along(touch.previousPosition) - along(touch.position));
    startMoving();
}

void Scroller::letGo()
{
    _finger.reset();
    if (!_motion.isHeld())
        return;
    if (!_snapsToPages)
        return _motion.release();
    int page = pageIndex();
    if (page == _pageAtTouch && std::abs(_motion.velocity()) > PAGE_TURNING_SPEED)
        page += _motion.velocity() > 0 ? 1 : -1;
    _motion.glideTo(std::min(page, pageCount() - 1) * windowLength(), PAGE_SECONDS, core::Easing::EaseOut);
}

void Scroller::startMoving()
{
    invalidate();
    scene::cancelTweens(*_barHolder);
    _barHolder->setAlpha(_scrollable ? 1 : 0);
    scene::animate(_ticker, core::Callback<double>(*this, &Scroller::step));
}

void Scroller::step(double seconds)
{
    const double before = scrollPosition();
    _motion.step(seconds);
    if (scrollPosition() != before)
        invalidate();
    if (!_motion.isAtRest())
        return;
    scene::stopAnimating(_ticker);
    scene::tween(*_barHolder, BAR_FADE_SECONDS).alpha(0);
    dispatch(SCROLL_COMPLETE);
}

void Scroller::layoutBar()
{
    const double maximum = _motion.maximum();
    _barSlot.show(*_barHolder, maximum > 0 ? *_bar : nullptr);
    const View& bar = _barSlot.view();
    if (!bar)
        return;
    const Axis axis{direction()};
    const double track = windowLength() - 2 * BAR_MARGIN;
    const double length = std::max(SHORTEST_BAR, track * windowLength() / (windowLength() + maximum));
    const double thickness = axis.across(sizeOf(bar));
    const double travelled = std::clamp(scrollPosition() / maximum, 0.0, 1.0) * (track - length);
    const core::Point corner = axis.point(BAR_MARGIN + travelled, axis.across(size()) - thickness - BAR_MARGIN);
    const core::Size extent = axis.size(length, thickness);
    stretchOver(*bar, {corner.x, corner.y, extent.width, extent.height});
}

} // namespace ui
