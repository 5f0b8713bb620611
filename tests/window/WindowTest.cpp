/*
 * Operates a real X11 window from outside and checks which events the Device reports. The device's
 * loop runs on the test's thread, while a second thread moves the mouse, types and resizes through
 * xdotool. Listeners write events as short texts into a list that both threads share under a
 * mutex, and a script alternates an action with an expect that waits for its texts. A script must
 * end the loop itself, here by the close button or a signal, because play waits for it.
 */
#include "platform/host/Device.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <thread>

// Last, because its macros take common words.
#include <X11/Xlib.h>

// These need an X server of their own, without a window manager: CTest runs them under xvfb-run.

namespace {

using host::Device;
using namespace std::chrono_literals;

/// How often any thread of this process has slept and woken.
long wakings()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Counts voluntary context switches, where a thread gives up the processor to wait. A loop
    // that spins without sleeping hardly raises it, so CPU time has to be measured beside it.
    return usage.ru_nvcsw;
}

/// Runs a real window on the test's thread while another thread plays the user.
struct WindowTest : testing::Test {
    WindowTest()
    {
        device.listen(Device::TOUCH, owner, [this](host::TouchEvent& touch) {
            // Indexed by the phase's number, so the order must match the enumeration.
            constexpr const char* PHASES[] = {"began", "moved", "ended", "cancelled"};
            note(fmt::format("{} {:.0f} {:.0f}", PHASES[static_cast<int>(touch.phase)], touch.position.x,
                             touch.position.y));
        });
        device.listen(Device::WHEEL, owner,
                      [this](host::WheelEvent& wheel) { note(fmt::format("wheel {:.0f}", wheel.delta.y)); });
        device.listen(Device::KEY_DOWN, owner,
                      [this](host::KeyEvent& event) { note(event.key == host::Key::Back ? "back" : "key"); });
        device.listen(Device::TEXT_INPUT, owner, [this](host::TextEvent& event) { note("text " + event.text); });
        device.listen(Device::RESIZE, owner, [this] {
            note(fmt::format("resize {:.0f} {:.0f}", device.viewport().width, device.viewport().height));
        });
        for (const auto type : {Device::BACKGROUND, Device::FOREGROUND})
            device.listen(type, owner, [this](core::Event& event) { note(std::string(event.type())); });
        device.listen(Device::STEP, owner, [this] { ++steps; });
    }

    void play(const std::function<void()>& script)
    {
        // The script waits for two steps, so its first action meets a loop that is already
        // running. The jthread joins when play returns, so the script has finished before the test
        // goes on or the fixture is destroyed.
        const std::jthread user([&] {
            while (steps < 2)
                std::this_thread::sleep_for(10ms);
            script();
        });
        device.run();
    }

    void note(std::string what)
    {
        const std::lock_guard lock(mutex);
        heard.push_back(std::move(what));
        changed.notify_all();
    }

    void expect(const std::vector<std::string>& events)
    {
        std::unique_lock lock(mutex);
        // Wakes as soon as enough events are there and gives up after 10 seconds. The whole list
        // is then compared and emptied, so a surplus event fails this call, or the next one if it
        // comes late.
        changed.wait_for(lock, 10s, [&] { return heard.size() >= events.size(); });
        EXPECT_EQ(std::exchange(heard, {}), events);
    }

    /// Returns what it printed, as a number. "%1" is our window.
    static unsigned long xdotool(const std::string& commands)
    {
        FILE* output = popen(("xdotool search --name '^Window test$' " + commands).c_str(), "r");
        char line[32] = "";
        // Reads to the end and keeps the last line. No output leaves the text empty, which becomes
        // 0.
        while (std::fgets(line, sizeof line, output)) {
        }
        EXPECT_EQ(pclose(output), 0) << commands;
        return std::strtoul(line, nullptr, 10);
    }

    /// What a window manager sends for the close button.
    static void clickClose()
    {
        Display* display = XOpenDisplay(nullptr);
        // With no further commands, xdotool prints the number of the window it found, which serves
        // as the target here.
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = xdotool(""),
                                 .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        // With an empty event mask the X server delivers the event to the client that created the
        // window.
        XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
        XCloseDisplay(display);
    }

    // Comes before the device, which is built with its path, and is removed after the device has
    // gone.
    core::TemporaryFolder home;
    Device device{{.home = home.path(), .width = 300, .height = 400, .title = "Window test"}};
    core::Object owner;
    // Atomic, because the loop's thread counts while the user's thread reads.
    std::atomic<int> steps = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> heard;
};

TEST_F(WindowTest, ClicksKeysResizingMinimisingAndClosingArrive)
{
    device.setTextInputActive(true);
    play([&] {
        // Moving without a button and clicking the right one must stay silent; only the left
        // button begins a touch.
        xdotool("windowfocus --sync %1 mousemove --window %1 5 5 mousemove --window %1 100 200 click 3 mousedown 1");
        expect({"began 100 200"});
        xdotool("mousemove --window %1 110 190 mouseup 1 click 5");
        expect({"moved 110 190", "ended 110 190", "wheel 1"});
        // While text input is active the letter arrives as text and not as a key as well.
        xdotool("getwindowname %1 >/dev/null && xdotool key Escape k");
        expect({"back", "text k"});

        // The view keeps the shape of 300 by 400: a height of 600 allows a width of 450. The other
        // 200 are split between both sides, so the window's x of 120 becomes 20 below.
        xdotool("windowsize %1 650 600");
        expect({"resize 450 600"});
        xdotool("mousemove --window %1 120 30 mousedown 1 mouseup 1");
        expect({"began 20 30", "ended 20 30"});

        xdotool("windowunmap %1");
        expect({"background"});
        xdotool("windowmap %1");
        expect({"foreground"});
        clickClose();
        expect({"background"});
    });
}

TEST_F(WindowTest, TimeKeepsUpThroughAStallAndAnIdleBackgroundUntilASignalEndsIt)
{
    // The loop is blocked from 100 to 800 ms, just when the next call falls due.
    device.scheduler().callLater({owner, [] { std::this_thread::sleep_for(700ms); }}, 100);
    device.scheduler().callLater({owner, [&] { note("after the stall"); }}, 800);
    const double began = core::realSeconds();
    play([&] {
        expect({"after the stall"});
        // At 60 a second, 0.8 seconds would make 48 steps. Fewer than 40 means that steps missed
        // in the stall are not made up.
        EXPECT_LT(steps, 40);
        const int stepsBefore = steps;
        const double secondBegan = core::realSeconds();
        std::this_thread::sleep_for(1s);
        EXPECT_LT(steps - stepsBefore, 60 * (core::realSeconds() - secondBegan) + 5);

        xdotool("windowunmap %1");
        expect({"background"});
        // Lets the loop settle in the background before anything is measured.
        std::this_thread::sleep_for(1s);
        const int stepsAsleep = steps;
        const long wakingsBefore = wakings();
        const std::clock_t cpuBefore = std::clock();
        std::this_thread::sleep_for(2s);
        // On a busy machine CPU time is too noisy to show more than a spinning loop; wakings tell the rest.
        EXPECT_LT(std::clock() - cpuBefore, CLOCKS_PER_SEC / 5);
        // A loop still running at 60 a second would wake about 120 times in these 2 seconds.
        EXPECT_LT(wakings() - wakingsBefore, 30);
        EXPECT_EQ(steps, stepsAsleep);
        kill(getpid(), SIGTERM);
    });
    // The scheduler's time must include the stall and the seconds in the background, though no
    // steps were made then.
    EXPECT_NEAR(device.scheduler().elapsedMs() / 1000, core::realSeconds() - began, 0.3);
}

} // namespace
