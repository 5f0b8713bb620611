#include "platform/ui/TapTracker.h"

#include "platform/scene/Stage.h"

namespace ui {

TapTracker::TapTracker(Control& control, core::Callback<TapPhase> report)
    : _control(control), _report(std::move(report))
{
    control._tapTracker = this;
    control.listen(Control::TOUCH, *this, &TapTracker::onTouch);
    control.listen(Control::REMOVED_FROM_STAGE, *this, &TapTracker::drop);
}

void TapTracker::onTouch(const scene::TouchEvent& event)
{
    const scene::Touch& touch = event.touch;
    if (!_enabled || !_control->isInteractive())
        return drop();

    if (!_finger && touch.phase == scene::TouchPhase::Began && !_control->isInsideScrolling()) {
        _finger = touch.id;
        _position = touch.position;
        _report(TapPhase::Pressed);
    } else if (_finger == touch.id) {
        _position = touch.position;
        if (touch.cancelled || _control->isInsideScrolling() || !isOverControl())
            finish(TapPhase::Left);
        else if (touch.phase == scene::TouchPhase::Ended)
            finish(TapPhase::Tapped);
    }
}

void TapTracker::finish(TapPhase phase)
{
    if (std::exchange(_finger, std::nullopt))
        _report(phase);
}

bool TapTracker::isOverControl() const
{
    scene::Stage* stage = _control->stage();
    return stage && _control->contains(stage->hitTest(_position));
}

} // namespace ui
