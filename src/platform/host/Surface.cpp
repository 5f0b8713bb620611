/*
 * Opens an SDL window, visible or hidden, with an OpenGL ES 2 context for drawing. The nested
 * `Library` starts SDL and sets hints and attributes, which must be in place before the window is
 * made. The window and the context are replaced separately: `resize` keeps the context and changes
 * the window, while `recreateContext` does the reverse. SDL failures that leave nothing to draw on
 * are thrown with a hint for the user.
 */
#include "platform/host/Surface.h"

#include <SDL.h>

#include <stdexcept>

namespace host {

namespace {

constexpr double NARROWEST = 9.0 / 16;
constexpr double WIDEST = 3.0 / 4;
constexpr int MIN_WINDOW_WIDTH = 180;
constexpr int MIN_WINDOW_HEIGHT = 240;
/// Points left free for the window's frame on a small screen.
constexpr int TITLE_BAR_HEIGHT = 40;

// SDL keeps only its latest error text, so call this right after the call that failed.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// SDL can start on these two drivers without any screen, so its success proves nothing unless the
// user chose the driver. Call it only after `SDL_Init` has succeeded, as the driver's name is null
// before that.
bool hasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool wasAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    return wasAskedFor || (driver != "offscreen" && driver != "dummy");
}

void shrinkToScreen(int& width, int& height)
{
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return;
    // With 768 usable points, 728 are left, and a 570x760 window becomes 546x728. The width is
    // worked out first, while `height` still holds the old value.
    if (const int room = screen.h - TITLE_BAR_HEIGHT; room >= MIN_WINDOW_HEIGHT && room < height) {
        width = width * room / height;
        height = room;
    }
}

} // namespace

Surface::Library::Library(bool offscreen)
{
    // Override priority beats an SDL_VIDEODRIVER in the environment; the plain `SDL_SetHint` below
    // gives way to it.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm"); // Wayland cannot work, and trying it prints a complaint.
    // With a window, SDL turns SIGINT and SIGTERM into a request to close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the program.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(offscreen || hasDisplay())) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display; start it from a desktop session, or set DISPLAY");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

Surface::Library::~Library()
{
    SDL_Quit();
}

Surface::Surface(const std::string& title, int width, int height, bool offscreen)
    : _library(offscreen), _window(makeWindow(title, width, height, offscreen))
{
    recreateContext();
}

Surface::~Surface()
{
    // Runs before the members are destroyed, so the context goes while its window and SDL still
    // exist.
    SDL_GL_DeleteContext(_context);
}

core::Rect Surface::letterbox(int width, int height)
{
    // Equal margins, so the viewport is the same counted from the top or, as GL does, from the bottom.
    const double marginX = std::max(0.0, std::ceil((width - std::ceil(height * WIDEST)) / 2));
    // A 1920x1080 window gets side margins of 555 around a picture of 810x1080; 450x1000 gets 100
    // above and below a picture of 450x800. Shapes between 9:16 and 3:4 are filled entirely.
    const double marginY = std::max(0.0, std::ceil((height - std::ceil(width / NARROWEST)) / 2));
    return {marginX, marginY, std::max(1.0, width - 2 * marginX), std::max(1.0, height - 2 * marginY)};
}

// On a high-density screen this can exceed `pointSize`, for example 1140x1520 pixels for 570x760
// points.
ResizeInput Surface::pixelSize() const
{
    ResizeInput size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

core::Size Surface::pointSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

// Makes a new hidden window and moves the context over, so textures and other GL objects survive.
// The old window is let go only after the move has worked; a failure leaves it in place.
void Surface::resize(int width, int height)
{
    Window resized = makeWindow("", width, height, true);
    if (SDL_GL_MakeCurrent(resized.get(), _context) != 0)
        fail("cannot resize the surface");
    _window = std::move(resized);
}

void Surface::recreateContext()
{
    if (_context)
        SDL_GL_DeleteContext(_context);
    // Objects of the old context are gone, so callers must create theirs again. SDL makes the new
    // context current, which the swap interval below relies on.
    _context = SDL_GL_CreateContext(_window.get());
    if (!_context)
        fail("OpenGL ES 2 is not available; install the graphics driver or libgl1-mesa-dri");
    SDL_GL_SetSwapInterval(1);
}

void Surface::present()
{
    SDL_GL_SwapWindow(_window.get());
}

Surface::Window Surface::makeWindow(const std::string& title, int width, int height, bool offscreen)
{
    if (!offscreen)
        shrinkToScreen(width, height);
    const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | flags),
                  SDL_DestroyWindow);
    if (!window)
        fail("cannot open a window with OpenGL ES 2; install the graphics driver or libgl1-mesa-dri");
    // The smallest window, 180x240, has the widest allowed shape, 3:4.
    if (!offscreen)
        SDL_SetWindowMinimumSize(window.get(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    return window;
}

} // namespace host
