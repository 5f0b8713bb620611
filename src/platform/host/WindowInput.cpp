/*
 * Turns SDL's events into the platform's own inputs. `nextWindowInput` takes events from the queue
 * and hands each to `translate`, which picks a helper by type; an event that yields nothing is
 * dropped and the next one is tried. Mouse and finger positions both end in `inViewport`, so they
 * share one coordinate space.
 */
#include "platform/host/WindowInput.h"

#include "platform/host/Device.h"
#include "platform/host/Surface.h"

#include <SDL.h>

namespace host {

namespace {

// Letters and digits are absent because typed text comes as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

/// From parts of the window's width and height.
core::Point inViewport(const Surface& window, double x, double y)
{
    // The result is in pixels from the viewport's corner: in a window 1000 wide whose viewport
    // starts at 100, an x of 0.5 gives 400. A point in the bars falls outside the viewport, and
    // may be negative.
    const auto [width, height] = window.pixelSize();
    const core::Rect viewport = Surface::letterbox(width, height);
    return {x * width - viewport.x, y * height - viewport.y};
}

core::Point mouseInViewport(const Surface& window, int x, int y)
{
    // SDL gives the mouse in window points, which can be larger than pixels. At 800 points and
    // 1600 pixels, x 200 becomes 0.25 and then pixel 400.
    const core::Size points = window.pointSize();
    return inViewport(window, x / points.width, y / points.height);
}

Input finger(const Surface& window, TouchPhase phase, const SDL_TouchFingerEvent& event)
{
    // SDL's id has 64 bits, so only the low 24 are kept to fit an int. The 1 added keeps a finger
    // from being 0: id 5 becomes 6.
    constexpr SDL_FingerID ID_MASK = 0xFFFFFF;
    return TouchInput{phase, inViewport(window, event.x, event.y), 1 + static_cast<int>(event.fingerId & ID_MASK)};
}

std::optional<Input> translateKey(const SDL_KeyboardEvent& event)
{
    // A paste arrives as if it had been typed. This has no check for repeats, so holding the keys
    // pastes again.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        return TextInput{Device::current().clipboardText()};
    for (const auto& [code, key] : KEYS) {
        // A held Escape would back out of every screen.
        const bool mayRepeat = key != Key::Back && key != Key::Enter;
        if (code == event.keysym.sym && (mayRepeat || !event.repeat))
            return KeyInput{key};
    }
    return {};
}

std::optional<Input> translateWindow(const Surface& window, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return window.pixelSize();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return Lifecycle::Background;
    // Maximizing counts too, so a Foreground can come without a Background before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return Lifecycle::Foreground;
    default:
        return {};
    }
}

std::optional<Input> translate(const Surface& window, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        return TouchInput{event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                          mouseInViewport(window, event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        // Moves count only while the left button is down, as a finger has no hovering either.
        if (!(event.motion.state & SDL_BUTTON_LMASK))
            return {};
        return TouchInput{TouchPhase::Moved, mouseInViewport(window, event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        // SDL counts a turn away from the user as positive, while y grows downwards here, hence
        // the minus.
        return WheelInput{mouseInViewport(window, event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, -event.wheel.preciseY}};
    case SDL_FINGERDOWN:
        return finger(window, TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
        return finger(window, TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
        return finger(window, TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN:
        return translateKey(event.key);
    case SDL_TEXTINPUT:
        return TextInput{event.text.text};
    case SDL_WINDOWEVENT:
        return translateWindow(window, event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        return Lifecycle::Background;
    case SDL_APP_DIDENTERFOREGROUND:
        return Lifecycle::Foreground;
    case SDL_QUIT:
        return Lifecycle::Close;
    default:
        return {};
    }
}

} // namespace

std::optional<Input> nextWindowInput(const Surface& window, double waitSeconds)
{
    SDL_Event event;
    // Rounded up, so that 0.0004 seconds wait 1 ms and do not become a mere poll; a negative wait
    // polls. Only the first event is waited for: after one that means nothing, the rest of the
    // queue is drained without waiting.
    for (int waitMs = static_cast<int>(std::ceil(std::max(0.0, waitSeconds) * 1000));
         SDL_WaitEventTimeout(&event, waitMs); waitMs = 0)
        if (auto input = translate(window, event))
            return input;
    return {};
}

} // namespace host
