#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/host/Bitmap.h"
#include "platform/host/DeviceEvents.h"
#include "platform/host/HttpClient.h"
#include "platform/host/Mixer.h"
#include "platform/host/Outbox.h"
#include "platform/host/Settings.h"

#include <deque>
#include <map>

namespace host {

class HomeLock;
class Speaker;
class Surface;

struct DeviceOptions {
    /// `Settings::defaultHome()` when empty.
    core::Path home;
    /// The window's size in points, or the offscreen surface's in pixels.
    int width = 570;
    int height = 760;
    std::string title = "Vessa";
    /// With a clock there is no window: the caller moves the device by `stepFrame`, which moves the clock too, and
    /// nothing real is opened or heard.
    core::ManualClock* manualClock = nullptr;
    /// Seeds `core::random()` and a new device id.
    std::optional<std::uint64_t> seed;
    /// Seeds a new device id instead.
    std::optional<std::uint64_t> idSeed;
    /// Replace entries of settings.json.
    core::Value settings;
};

/// The desktop as a portrait touch device: a surface with a current OpenGL ES 2 context, input, time, sound, the
/// network and a home folder. A program makes one before anything that uses it, and destroys it last. Every event is
/// dispatched inside `Scheduler::guard`.
class Device final : public core::EventDispatcher {
public:
    static constexpr double STEP_SECONDS = 1.0 / 60;

    /// A `TouchEvent`.
    static constexpr std::string_view TOUCH = "touch";
    /// A `WheelEvent`.
    static constexpr std::string_view WHEEL = "wheel";
    /// A `KeyEvent`. A listener that takes the key calls `preventDefault`, for those of lower priority to see.
    static constexpr std::string_view KEY_DOWN = "keyDown";
    /// A `TextEvent`.
    static constexpr std::string_view TEXT_INPUT = "textInput";
    /// `viewport()` has changed.
    static constexpr std::string_view RESIZE = "resize";
    /// In the background timers and requests go on, but there is no input, step or draw.
    static constexpr std::string_view BACKGROUND = "background";
    static constexpr std::string_view FOREGROUND = "foreground";
    /// The context is gone with all that was in it: forget its names without deleting them.
    static constexpr std::string_view CONTEXT_LOST = "contextLost";
    /// A new, empty context is current.
    static constexpr std::string_view CONTEXT_RESTORED = "contextRestored";
    /// The game moves on by `STEP_SECONDS`. It follows the frame's timers, answers and input.
    static constexpr std::string_view STEP = "step";
    /// The screen is bound, as by `bindScreen`, and cleared to black.
    static constexpr std::string_view DRAW = "draw";

    /// Throws `std::runtime_error` with a line for the user when there is no display or the home folder is in use.
    explicit Device(const DeviceOptions& options);
    ~Device() override;

    /// Throws when there is none.
    static Device& current();
    static bool exists();

    const Settings& settings() const { return _settings; }
    core::Scheduler& scheduler() { return _scheduler; }
    Mixer& mixer() { return _mixer; }
    HttpClient& http() { return _http; }
    const Outbox& outbox() const { return _outbox; }

    bool hasWindow() const { return _manualClock == nullptr; }
    /// The part of the surface that shows the game, in whole pixels: all of it from 9:16 to 3:4, else its middle.
    const core::Rect& viewport() const { return _viewport; }
    /// Twice the starting viewport, so that art chosen by it stays sharp when the window grows.
    core::Size screenResolution() const { return _screenResolution; }
    /// Makes the surface the target of drawing, with the GL viewport on `viewport()`.
    void bindScreen() const;
    /// Counts the contexts there have been; a GL name is good only while this stays the same.
    int contextGeneration() const { return _contextGeneration; }

    /// Runs the window in real time until it is closed, `quit` is called, or SIGINT or SIGTERM arrives.
    void run();
    /// Goes to the background and closes, at the start of the next frame.
    void quit() { post(Lifecycle::Close); }
    bool isInBackground() const { return _inBackground; }
    bool isClosed() const { return _closed; }

    /// Queues input for the next frame. The window's own input takes this road too.
    void post(Input input);
    /// Handles the queued input now, without time passing.
    void deliverInput();
    /// Without a window: blocks until background work and requests (2 real seconds at most) are ready for the next
    /// frame. `stepFrame` begins with it.
    void waitForWork();
    /// Without a window: one frame, undrawn.
    void stepFrame();
    /// Without a window: moves the clock and the scheduler on, with no step.
    void skip(double seconds);
    /// Draws a frame and waits until the GPU has finished it.
    void drawFrame();
    /// Draws a frame and reads the viewport back, opaque.
    Bitmap capture();
    /// Destroys the GL context and makes a new one, as a phone may.
    void loseContext();

    /// An input that has the focus says so, which lets the system's input method compose text.
    void setTextInputActive(bool active);
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    /// Only web and mail links can be opened.
    bool canOpenLink(std::string_view url) const;
    /// Notes the link in the outbox "links" and, with a window, hands it to the desktop. False when it cannot be
    /// opened.
    bool openLink(const std::string& url);

private:
    /// Makes the device current from before its first field until after its last.
    struct Registration {
        explicit Registration(Device& device);
        ~Registration();
    };

    void catchUp(double dueSteps);
    void advance(double seconds);
    void step(double seconds);
    void draw();
    void emit(core::Event&& event);

    void handle(const TouchInput& touch);
    void handle(const WheelInput& wheel);
    void handle(const KeyInput& key);
    void handle(const TextInput& text);
    void handle(const ResizeInput& size);
    void handle(Lifecycle change);

    Registration _registration{*this};
    core::SystemClock _systemClock;
    core::ManualClock* _manualClock;
    std::unique_ptr<HomeLock> _homeLock;
    Settings _settings;
    // Before the scheduler, since what that releases last may still hold textures.
    std::unique_ptr<Surface> _surface;
    core::Rect _viewport;
    core::Size _screenResolution;
    int _contextGeneration = 1;
    Mixer _mixer;
    HttpClient _http;
    std::unique_ptr<Speaker> _speaker;
    core::Scheduler _scheduler;
    Outbox _outbox;
    std::deque<Input> _inputs;
    std::map<int, core::Point> _fingers;
    std::string _privateClipboard;
    bool _inBackground = false;
    bool _closed = false;
};

} // namespace host
