/*
 * Runs the device without a window and checks how it orders a frame, follows touches, changes
 * between foreground and background, resizes, loses its drawing context, opens links, locks its
 * home folder and loads settings. The fixture's listeners write event names into one list, so most
 * tests compare a whole sequence, including what must be missing from it. Posted input waits in a
 * queue until a frame runs, while helpers such as send and key are followed by their effects at
 * once. Time comes from a clock that moves with the frames and starts at a fixed moment.
 */
#include "platform/core/Numbers.h"
#include "platform/host/HomeLock.h"
#include "support/OffscreenDevice.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using host::Device;
using host::TouchPhase;
using testing::ElementsAre;

// Records what the device reports. The listeners belong to owner and append to heard in the order
// of the calls.
struct DeviceTest : testing::Test, support::OffscreenDevice {
    void record(std::initializer_list<std::string_view> types)
    {
        for (const std::string_view type : types)
            device.listen(type, owner, [this](core::Event& event) { heard.emplace_back(event.type()); });
    }

    void recordTouches()
    {
        device.listen(Device::TOUCH, owner, [this](host::TouchEvent& touch) {
            // The names are indexed by the enum's value, so they have to stay in the order of
            // TouchPhase.
            constexpr const char* PHASES[] = {"began", "moved", "ended", "cancelled"};
            heard.push_back(fmt::format("{} {}", PHASES[static_cast<int>(touch.phase)], touch.position.x));
        });
    }

    core::Object owner;
    std::vector<std::string> heard;
};

TEST_F(DeviceTest, AFrameRunsTimersThenInputThenTheStep)
{
    record({Device::STEP, Device::KEY_DOWN, Device::DRAW});
    // The key is posted before the timer is asked for, yet the timer is heard first: the order
    // comes from the frame and not from the calls.
    device.post(host::KeyInput{host::Key::Back});
    device.scheduler().callLater({owner, [&] { heard.emplace_back("timer"); }});
    EXPECT_THAT(heard, ElementsAre());

    step();
    EXPECT_THAT(heard, ElementsAre("timer", "keyDown", "step"));
    // Together with the step above this makes 60 frames, exactly one second on both the scheduler
    // and the wall clock.
    step(59);
    EXPECT_NEAR(device.scheduler().elapsedMs(), 1000, 1e-6);
    EXPECT_NEAR(clock.unixSeconds(), 1'700'000'001, 1e-3);
}

TEST_F(DeviceTest, OnlyFingersThatBeganInsideAreFollowed)
{
    recordTouches();
    move({1, 1});
    // A drag that starts left of the screen is ignored even after it has come inside.
    drag({-5, 10}, {20, 10}, 1);
    down({30, 10});
    // This move is posted without running a frame, so the next move replaces it and only 900 is
    // heard. Once a finger is followed, it may leave the screen, and the second lift finds nothing
    // to end.
    device.post(host::TouchInput{TouchPhase::Moved, {40, 10}});
    move({900, 10});
    up({900, 10});
    up({900, 10});
    EXPECT_THAT(heard, ElementsAre("began 30", "moved 900", "ended 900"));
}

TEST_F(DeviceTest, TheBackgroundCancelsTouchesAndKeepsOnlyTimersRunning)
{
    // The finger goes down before touches are recorded, which is why the list opens with the
    // cancellation.
    down({30, 10});
    recordTouches();
    record({Device::BACKGROUND, Device::FOREGROUND, Device::STEP, Device::KEY_DOWN, Device::DRAW});
    device.scheduler().callLater({owner, [&] { heard.emplace_back("timer"); }}, 500);

    send(host::Lifecycle::Background);
    // Going to the background twice is reported once. The key and the drawing asked for meanwhile
    // are dropped and not made up for later, while the timer still fires.
    send(host::Lifecycle::Background);
    key(host::Key::Back);
    device.drawFrame();
    run(1);
    send(host::Lifecycle::Foreground);
    EXPECT_THAT(heard, ElementsAre("cancelled 30", "background", "timer", "foreground", "step"));
}

TEST_F(DeviceTest, QuittingGoesToTheBackgroundFirst)
{
    record({Device::BACKGROUND, Device::FOREGROUND, Device::STEP});
    device.quit();
    // After quitting, neither a return to the foreground nor a further frame is heard.
    send(host::Lifecycle::Foreground);
    step();
    EXPECT_THAT(heard, ElementsAre("background"));
    EXPECT_TRUE(device.isClosed());
}

TEST_F(DeviceTest, AListenersErrorGoesToTheCatchAllAndTheFrameGoesOn)
{
    device.scheduler().setCatchAll({owner, [&](const std::exception& error) { heard.emplace_back(error.what()); }});
    // The error ends this listener only: it is handed to the catch-all, and the same frame still
    // reaches its step.
    device.listen(Device::KEY_DOWN, owner, [] { throw std::runtime_error("bad key"); });
    record({Device::STEP});
    key(host::Key::Enter);
    EXPECT_THAT(heard, ElementsAre("bad key", "step"));
}

TEST_F(DeviceTest, ResizingLetterboxesAndTheWholeViewportIsDrawnOn)
{
    device.listen(Device::DRAW, owner, [&] {
        const core::Rect& viewport = device.viewport();
        glEnable(GL_SCISSOR_TEST);
        // GL counts y from the bottom, so the last row of the viewport is the top one of the
        // captured picture. The red pixel there shows that drawing reaches the far corner, and the
        // opposite corner has to stay black.
        glScissor(core::toInt(viewport.right()) - 1, core::toInt(viewport.bottom()) - 1, 1, 1);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    record({Device::RESIZE});
    // The viewport's width may range from 9/16 to 3/4 of its height. At 1600 by 1000 it is 1000 *
    // 3/4 = 750 wide, with 425 left on each side. At 360 by 1000 it is 360 * 16/9 = 640 high, with
    // 180 above and below. The last two sizes fit and are filled.
    const std::pair<host::ResizeInput, core::Rect> cases[] = {
        {{1600, 1000}, {425, 0, 750, 1000}},
        {{360, 1000}, {0, 180, 360, 640}},
        {{428, 760}, {0, 0, 428, 760}},
        {{1080, 1920}, {0, 0, 1080, 1920}},
    };
    for (const auto& [size, viewport] : cases) {
        send(size);
        EXPECT_EQ(device.viewport(), viewport);
        const host::Bitmap picture = device.capture();
        EXPECT_EQ(picture.pixel(picture.width() - 1, 0).colour().rgb, 0xFF0000);
        EXPECT_EQ(picture.pixel(0, 0), (host::Pixel{0, 0, 0, 255}));
    }
    EXPECT_EQ(heard.size(), std::size(cases));
    EXPECT_EQ(device.screenResolution(), (core::Size{1140, 1520}));
}

TEST_F(DeviceTest, ATextureSurvivesAResizeButNotALostContext)
{
    record({Device::CONTEXT_LOST, Device::CONTEXT_RESTORED});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    resize(300, 400);
    EXPECT_TRUE(glIsTexture(texture));

    device.loseContext();
    EXPECT_FALSE(glIsTexture(texture));
    // Creating a program works only with a current context, so this proves that a new one has
    // taken the place of the lost one.
    EXPECT_NE(glCreateProgram(), 0);
    EXPECT_THAT(heard, ElementsAre("contextLost", "contextRestored"));
}

TEST_F(DeviceTest, OnlyWebAndMailLinksOpenAndAllAreNoted)
{
    EXPECT_TRUE(device.openLink("https://example.invalid/help"));
    // A text that starts with dashes could be taken as an option by a command that opens links, so
    // it is refused like a foreign scheme.
    for (const char* link : {"file:///etc/passwd", "--help", "otherapp://page"})
        EXPECT_FALSE(device.openLink(link));

    const auto records = device.outbox().read("links");
    // The three refused links are noted as well as the opened one. The time is the clock's
    // starting value, as no frame has run.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], core::Value(core::Value::Map{
                              {"url", "https://example.invalid/help"}, {"opened", true}, {"time", 1'700'000'000}}));
}

TEST(HomeLockTest, KeepsASecondCopyOutUntilTheFirstHasGone)
{
    const core::TemporaryFolder folder;
    const core::Path home = folder.path() / "home";
    {
        // The inner block gives the first lock an end. Without it, the last check would meet a
        // lock that is still held.
        const host::HomeLock first(home);
        EXPECT_THAT([&] { host::HomeLock second(home); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(host::HomeLock{home});
}

TEST(SettingsTest, TheDeviceIdIsMadeOnceAndOverridesBeatTheFile)
{
    const core::TemporaryFolder home;
    core::replaceFile(home.path() / "settings.json", R"({"host": "ios", "language": "de", "webUrl": "http://a"})");
    const auto first = host::Settings::load(home.path(), {}, 1);
    // The override is a list in the style of locale variables: it is split at the colon, the
    // character set is cut off and the underscore becomes a hyphen. The other seed must not
    // matter, since the first load has already stored the id in the home folder.
    const auto second = host::Settings::load(home.path(), core::Value::Map{{"language", "pt_BR.UTF-8:ja"}}, 2);

    EXPECT_EQ(first.deviceId.size(), 16);
    EXPECT_EQ(second.deviceId, first.deviceId);
    EXPECT_THAT(first.profile.operatingSystem, testing::HasSubstr("iPhone"));
    EXPECT_THAT(second.languages, ElementsAre("pt-BR", "ja"));
    EXPECT_EQ(second.text("webUrl"), "http://a");
}

TEST(SettingsTest, ABadFileIsNamed)
{
    const core::TemporaryFolder home;
    // Each pair holds the file's content and words that the message must contain besides the
    // file's name.
    const std::pair<const char*, const char*> cases[] = {{"{\"host\": ", ""},
                                                         {R"({"host": "toaster"})", "toaster"},
                                                         {"[1,2]", "object"},
                                                         {R"("hello")", "object"},
                                                         {R"({"language": [1]})", "\"language\" must be a text"},
                                                         {R"({"socialId": 42})", "\"socialId\" must be a text"},
                                                         {R"({"socialFriends": {"id": "42"}})", "a list"},
                                                         {R"({"loaderParameters": "app_id=1"})", "an object"}};
    for (const auto& [content, saying] : cases) {
        core::replaceFile(home.path() / "settings.json", content);
        EXPECT_THAT([&] { host::Settings::load(home.path(), {}, 1); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("settings.json"), testing::HasSubstr(saying))))
            << content;
    }
    // The same keys with fitting shapes load, and a null language counts as not given.
    core::replaceFile(home.path() / "settings.json",
                      R"({"language": null, "socialFriends": [], "loaderParameters": {"app_id": "1"}})");
    EXPECT_NO_THROW(host::Settings::load(home.path(), {}, 1));
}

} // namespace
