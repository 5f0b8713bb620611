/*
 * Queues input and turns it into events when it is delivered. `post` merges repeated moves and
 * resizes, `deliverInput` hands each entry to the `handle` for its kind, and those keep the
 * fingers, viewport and background state. State is changed before the event about it goes out, so
 * listeners see the new values.
 */
#include "platform/host/Device.h"
#include "platform/host/Speaker.h"
#include "platform/host/Surface.h"

namespace host {

namespace {

const TouchInput* asMove(const Input& input)
{
    const auto* touch = std::get_if<TouchInput>(&input);
    return touch && touch->phase == TouchPhase::Moved ? touch : nullptr;
}

/// A mouse reports many times a frame, and so does a window's edge while it is dragged.
bool supersedes(const Input& later, const Input& earlier)
{
    if (asMove(later) && asMove(earlier))
        return asMove(later)->id == asMove(earlier)->id;
    return std::holds_alternative<ResizeInput>(later) && std::holds_alternative<ResizeInput>(earlier);
}

} // namespace

void Device::post(Input input)
{
    // Only the newest entry is compared, which keeps the order: moves of fingers 1, 1, 2, 1 leave
    // 1, 2, 1.
    if (!_inputs.empty() && supersedes(input, _inputs.back()))
        _inputs.pop_back();
    _inputs.push_back(std::move(input));
}

void Device::deliverInput()
{
    // What the listeners post waits for the next frame.
    for (std::size_t count = _inputs.size(); count > 0 && !_inputs.empty() && !_closed; --count) {
        const Input input = std::move(_inputs.front());
        _inputs.pop_front();
        // In the background other input is dropped, not kept for later.
        if (!_inBackground || std::holds_alternative<Lifecycle>(input) || std::holds_alternative<ResizeInput>(input))
            std::visit([this](const auto& kind) { handle(kind); }, input);
    }
}

void Device::handle(const TouchInput& touch)
{
    const bool isDown = _fingers.contains(touch.id);
    if (touch.phase == TouchPhase::Began) {
        // A finger that begins twice is first cancelled where it was last seen.
        if (isDown)
            handle(TouchInput{TouchPhase::Cancelled, _fingers[touch.id], touch.id});
        // A touch that begins outside the viewport is never recorded, so its moves and end are
        // ignored too; one that begins inside may leave.
        if (!core::Rect{0, 0, _viewport.width, _viewport.height}.contains(touch.position))
            return;
    } else if (!isDown) {
        return;
    }

    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
        _fingers[touch.id] = touch.position;
    else
        _fingers.erase(touch.id);
    emit(TouchEvent(TOUCH, touch));
}

void Device::handle(const WheelInput& wheel)
{
    emit(WheelEvent(WHEEL, wheel));
}

void Device::handle(const KeyInput& key)
{
    emit(KeyEvent(KEY_DOWN, key));
}

void Device::handle(const TextInput& text)
{
    emit(TextEvent(TEXT_INPUT, text));
}

void Device::handle(const ResizeInput& size)
{
    if (!hasWindow())
        _surface->resize(size.width, size.height);
    const core::Rect viewport = Surface::letterbox(size.width, size.height);
    if (std::exchange(_viewport, viewport) != viewport)
        emit(core::Event(RESIZE));
}

void Device::handle(Lifecycle change)
{
    const bool toBackground = change != Lifecycle::Foreground;
    // Touches end before BACKGROUND is sent; each cancel erases its finger, which ends the loop.
    while (toBackground && !_fingers.empty())
        handle(TouchInput{TouchPhase::Cancelled, _fingers.begin()->second, _fingers.begin()->first});
    // `run` drops a silent speaker in the background.
    if (!toBackground && hasWindow() && !_speaker)
        _speaker = std::make_unique<Speaker>(_mixer);
    _closed = change == Lifecycle::Close;
    if (std::exchange(_inBackground, toBackground) != toBackground)
        emit(core::Event(toBackground ? BACKGROUND : FOREGROUND));
}

} // namespace host
