#pragma once

#include "platform/host/Device.h"

#include <cmath>

namespace support {

/// A device without a window, in a home folder of its own, on a clock that the test moves. Declare it before whatever
/// uses it. Positions are pixels.
struct OffscreenDevice {
    explicit OffscreenDevice(int width = 570, int height = 760, core::Value settings = {})
        : device({.home = home.path(),
                  .width = width,
                  .height = height,
                  .manualClock = &clock,
                  .seed = 1,
                  .settings = inEnglish(std::move(settings))})
    {
    }

    void step(int frames = 1)
    {
        for (; frames > 0; --frames)
            device.stepFrame();
    }
    void run(double seconds) { step(static_cast<int>(std::lround(seconds / host::Device::STEP_SECONDS))); }

    /// Posts the input and steps the frame that delivers it.
    void send(host::Input input)
    {
        device.post(std::move(input));
        step();
    }
    void down(core::Point at) { send(host::TouchInput{host::TouchPhase::Began, at}); }
    void move(core::Point to) { send(host::TouchInput{host::TouchPhase::Moved, to}); }
    void up(core::Point at) { send(host::TouchInput{host::TouchPhase::Ended, at}); }
    void tap(core::Point at)
    {
        down(at);
        up(at);
    }
    void drag(core::Point from, core::Point to, int frames = 10)
    {
        down(from);
        for (int frame = 1; frame <= frames; ++frame)
            move(from + (to - from) * (static_cast<double>(frame) / frames));
        up(to);
    }
    void key(host::Key key) { send(host::KeyInput{key}); }
    void type(std::string text) { send(host::TextInput{std::move(text)}); }
    void resize(int width, int height) { send(host::ResizeInput{width, height}); }

    core::TemporaryFolder home;
    core::ManualClock clock{1'700'000'000};
    host::Device device;

private:
    static core::Value inEnglish(core::Value settings)
    {
        if (!settings.has("language"))
            settings.set("language", "en");
        return settings;
    }
};

} // namespace support
