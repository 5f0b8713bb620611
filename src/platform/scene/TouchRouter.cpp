/*
 * Sends a finger's touch to the object it came down on, or to the nearest recorded ancestor still
 * on the stage. `begin` records that chain, and each phase then passes through `update`, which
 * changes the stored touch and dispatches a copy. A cancelled touch is an end with a flag, at its
 * last position.
 */
#include "platform/scene/TouchRouter.h"

#include "platform/scene/Sprite.h"

namespace scene {

void TouchRouter::begin(int id, core::Point position, DisplayObject& touched)
{
    Finger finger{{.id = id, .position = position, .startPosition = position}};
    // Gathered before `cancel`, whose listeners may take the touched object out of the tree.
    for (DisplayObject* object = &touched; object; object = object->parent())
        finger.receivers.emplace_back(object);
    cancel(id);
    _fingers[id] = std::move(finger);
    update(id, TouchPhase::Began, position);
}

void TouchRouter::move(int id, core::Point position)
{
    update(id, TouchPhase::Moved, position);
}

void TouchRouter::end(int id, core::Point position)
{
    update(id, TouchPhase::Ended, position);
}

void TouchRouter::cancel(int id)
{
    if (const auto found = _fingers.find(id); found != _fingers.end()) {
        found->second.touch.cancelled = true;
        end(id, found->second.touch.position);
    }
}

void TouchRouter::cancelAll()
{
    // Starts over each time, since listeners may change the map.
    while (!_fingers.empty())
        cancel(_fingers.begin()->first);
}

void TouchRouter::update(int id, TouchPhase phase, core::Point position)
{
    const auto found = _fingers.find(id);
    if (found == _fingers.end())
        return;
    Finger& finger = found->second;
    finger.touch.phase = phase;
    finger.touch.previousPosition = std::exchange(finger.touch.position, position);

    const Touch touch = finger.touch;
    const auto staged = std::ranges::find_if(finger.receivers, [](auto& object) { return object && object->stage(); });
    DisplayObject* const receiver = staged == finger.receivers.end() ? nullptr : staged->get();
    // Erased before the dispatch, so a listener may begin the same id again; `touch` is a copy for
    // that reason.
    if (phase == TouchPhase::Ended)
        _fingers.erase(found);
    if (receiver) {
        TouchEvent event(touch, *receiver);
        receiver->dispatch(event);
    }
}

} // namespace scene
