#pragma once

#include "platform/host/Input.h"

#include <memory>

struct SDL_Window;

namespace host {

/// The window, or an offscreen stand-in for it, and the GL context that draws into it. The device owns it.
class Surface final {
public:
    /// Throws when there is no display or no OpenGL ES 2.
    Surface(const std::string& title, int width, int height, bool offscreen);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// The middle of a surface of that many pixels, cut to a shape from 9:16 to 3:4.
    static core::Rect letterbox(int width, int height);

    ResizeInput pixelSize() const;
    core::Size pointSize() const;

    /// A window is the user's to resize; this is for the offscreen kind. The context lives on.
    void resize(int width, int height);
    void recreateContext();
    void present();

private:
    struct Library {
        explicit Library(bool offscreen);
        ~Library();
    };
    using Window = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    static Window makeWindow(const std::string& title, int width, int height, bool offscreen);

    Library _library;
    Window _window;
    void* _context = nullptr;
};

} // namespace host
