/*
 * Translates the phases of a tap into events on the control: a press begins, a tap triggers, a
 * dropped one stays silent, and what remains ends the touch.
 */
#include "lib/controls/ControlTouchHandler.h"

namespace lib {

ControlTouchHandler::ControlTouchHandler(ui::Control& control)
    : _control(control), _taps(control, {*this, &ControlTouchHandler::OnTap})
{
}

void ControlTouchHandler::OnTap(ui::TapPhase phase)
{
    if (phase != ui::TapPhase::Dropped)
        _control->dispatch(phase == ui::TapPhase::Pressed  ? TOUCH_BEGAN
                           : phase == ui::TapPhase::Tapped ? ui::TRIGGERED
                                                           : TOUCH_ENDED);
}

} // namespace lib
