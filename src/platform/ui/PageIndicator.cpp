/*
 * Draws a row of dots and turns a tap into a page. Both go by `firstCentre` and `pitch`, so a tap
 * finds the dot drawn there even when the row is squeezed to fit.
 */
#include "platform/ui/PageIndicator.h"

#include "platform/scene/Painter.h"

namespace ui {

PageIndicator::PageIndicator(int pageCount, std::string_view styleName)
    : Control(styleName), _taps(*this, {*this, &PageIndicator::onTap}), _pageCount(std::max(pageCount, 1))
{
}

void PageIndicator::setSelectedIndex(int index)
{
    index = std::clamp(index, 0, _pageCount - 1);
    if (std::exchange(_selectedIndex, index) != index)
        dispatch(CHANGE);
}

core::Size PageIndicator::measure()
{
    const core::Size dot = _dots->normal ? _dots->normal->size() : core::Size{};
    return padding().around({(dot.width + _dots->gap) * _pageCount, dot.height});
}

void PageIndicator::render(scene::Painter& painter)
{
    Control::render(painter);
    const core::Point first{firstCentre(), contentRect().centre().y};
    for (int page = 0; page < _pageCount; ++page)
        if (const auto& dot = page == _selectedIndex ? _dots->selected : _dots->normal)
            painter.drawImage(
                *dot, core::Rect{first.x + pitch() * page, first.y}.inflated(dot->width() / 2, dot->height() / 2));
}

void PageIndicator::onTap(TapPhase phase)
{
    // With five pages, a pitch of 20 and the first centre at 60, a tap at 93 gives 1.65, rounded
    // to page 2. `setSelectedIndex` clamps taps beyond either end. Without a normal dot the pitch
    // is 0 and cannot divide.
    if (phase == TapPhase::Tapped && pitch() > 0)
        setSelectedIndex(static_cast<int>(std::lround((_taps.position().x - firstCentre()) / pitch())));
}

double PageIndicator::pitch() const
{
    return _dots->normal ? std::min(_dots->normal->width() + _dots->gap, contentRect().width / _pageCount) : 0;
}

} // namespace ui
