/*
 * Gives each event its type name and payload; touch and wheel events pass `true` for bubbling,
 * while a frame event leaves that argument out.
 */
#include "platform/scene/Events.h"

#include "platform/scene/DisplayObject.h"

namespace scene {

FrameEvent::FrameEvent(double seconds) : Event(DisplayObject::ENTER_FRAME), passedSeconds(seconds) {}

TouchEvent::TouchEvent(const Touch& what, DisplayObject& where)
    : Event(DisplayObject::TOUCH, true), touch(what), touched(where)
{
}

WheelEvent::WheelEvent(core::Point where, core::Point turned)
    : Event(DisplayObject::WHEEL, true), position(where), notches(turned)
{
}

} // namespace scene
