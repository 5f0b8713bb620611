/*
 * Describes devices, extensions and pages to the platform classes and checks what they conclude:
 * location, model, widths, system version, player id and error texts. Device details are built
 * afresh for each case, from a host profile or from the current device. The platform interfaces
 * read the shared services, so a test replaces a service and then initialises or asks again.
 */
#include "lib/platforms/AndroidInterfaceClass.h"
#include "lib/platforms/CatchErrors.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/platforms/FacebookGraphInterfaceClass.h"
#include "lib/platforms/OpenURL.h"
#include "platform/services/Extensions.h"
#include "platform/services/Network.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"
#include "support/OffscreenDevice.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using Details = DeviceDetailsClass;
using Map = core::Value::Map;

// Answers a call by looking its name up in a map, whatever extension was opened. The context
// points back to this object, which must therefore outlive it.
struct FakeExtensions final : services::Extensions {
    explicit FakeExtensions(core::Value answers) : answers(std::move(answers)) {}
    Context open(std::string_view) override
    {
        return [this](std::string_view call) { return answers[call]; };
    }
    core::Value answers;
};

struct PlatformsTest : testing::Test, support::OffscreenDevice {
    services::Services services;
};

TEST_F(PlatformsTest, DetectsTheLocationAndItsArt)
{
    const core::Value inCanvas = Map{{"app_id", "7"}};
    // iPad2,5 and iPad3,1 share one screen size here and still differ in content scale, so the
    // model counts too. An app_id among the loader parameters is what turns a file:/ address from
    // a local run into the canvas.
    const struct {
        host::HostProfile profile;
        double screenHeight;
        Details::Location location;
        Details::Model model;
        int contentScale, internalWidth;
    } cases[] = {
        {{.operatingSystem = "Linux", .loaderUrl = "app:/"},
         1520,
         Details::ON_ANDROID_RELEASE,
         Details::DEVICE_ANDROID,
         1,
         540},
        {{.operatingSystem = "Linux", .loaderUrl = "app:/", .isDebugger = true},
         1920,
         Details::ON_ANDROID_REMOTE_DEBUG,
         Details::DEVICE_ANDROID,
         2,
         427},
        {{.operatingSystem = "iPad2,5", .loaderUrl = "app:/"},
         1440,
         Details::ON_IOS_RELEASE,
         Details::DEVICE_IPAD_MINI,
         1,
         570},
        {{.operatingSystem = "iPad3,1", .loaderUrl = "app:/"},
         1440,
         Details::ON_IOS_RELEASE,
         Details::DEVICE_IOS_UNKNOWN,
         2,
         570},
        {{.loaderUrl = "app:/", .appDescriptor = "iPhone android"},
         1440,
         Details::ON_ANDROID_SIMULATOR_DEBUG,
         Details::DEVICE_DESKTOP,
         1,
         380},
        {{.loaderUrl = "file:/", .loaderParameters = inCanvas},
         1920,
         Details::ON_FACEBOOK,
         Details::DEVICE_WEB,
         1,
         570},
        {{.loaderUrl = "file:/"}, 1920, Details::ON_LOCAL_DEBUG, Details::DEVICE_WEB, 1, 380},
        {{.loaderUrl = "ftp://"}, 1920, Details::ON_UNKNOWN_UNAUTHORIZED, Details::DEVICE_UNKNOWN, 1, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // On a device the width follows the screen: 760 * 1080 / 1920 = 427.5, cut to 427. The
        // local and simulator cases follow the 500 by 1000 stage instead: 760 * 500 / 1000 = 380.
        const Details details({expected.profile, {500, 1000}, {1080, expected.screenHeight}}, 570, 760);
        EXPECT_EQ(details.ClientLocation(), expected.location);
        EXPECT_EQ(details.Device(), expected.model);
        EXPECT_EQ(details.ContentScaleFactor(), expected.contentScale);
        EXPECT_EQ(details.InternalWidth(), expected.internalWidth);
    }
}

TEST_F(PlatformsTest, ReadsSystemVersionsOnlyAsMajorAndMinor)
{
    const auto version = [](const Details& details) {
        return std::pair(details.OSMajorVersion(), details.OSMinorVersion());
    };
    // A major and a minor number are both needed, so 10 alone gives 0 and 0, while a third part as
    // in 4.4.2 is dropped. Dots and underscores both separate.
    for (const auto& [text, major, minor] :
         {std::tuple("4.4.2", 4U, 4U), {"Android 9_1", 9, 1}, {"10", 0, 0}, {"11 beta", 0, 0}, {"", 0, 0}}) {
        services.extensions = std::make_shared<FakeExtensions>(Map{{"GetOSVersion", text}});
        EXPECT_EQ(version(Details(Details::Host::OfCurrentDevice(), 570, 760)), std::pair(major, minor)) << text;
    }
    // On iOS the version follows the system's name and one blank, in any case.
    for (const auto& [text, major, minor] : {std::tuple("1.2 iphone os 9_3_2 iPhone7,2", 9U, 3U),
                                             {"iPhone OS 10", 0, 0},
                                             {"iPhone OS10.3", 0, 0},
                                             {"iPhone OS  8.4", 0, 0}}) {
        // In the first text, neither the 1.2 before the name nor the 7,2 at the end may be taken
        // for the version.
        const host::HostProfile ios{.operatingSystem = text, .loaderUrl = "app:/"};
        EXPECT_EQ(version(Details({ios, {500, 1000}, {1080, 1440}}, 570, 760)), std::pair(major, minor)) << text;
    }
}

TEST(CatchErrors, NameTheErrorByItsCodeTypeAndMessage)
{
    // An exception that carries no code is reported as 0. With an empty message, as in the last
    // case, just the type name is left.
    EXPECT_EQ(DescribeCaught("A::b", std::runtime_error("bad egg")),
              "[catch A::b] Error 0, std::runtime_error, bad egg");
    EXPECT_EQ(DescribeCaught("A::b", std::system_error(std::make_error_code(std::errc::invalid_argument), "egg")),
              "[catch A::b] Error 22, std::system_error, egg: Invalid argument");
    EXPECT_EQ(ErrorText(std::out_of_range("")), "std::out_of_range");
}

TEST_F(PlatformsTest, AnAndroidDeviceIsKnownByTheBestIdItHas)
{
    struct Cards final : services::Network {
        // The first card has a blank address and is passed over; the second loses its blank and
        // its tab, giving 0a:1b.
        std::vector<services::NetworkInterface> interfaces() const override { return {{" "}, {"0a: 1b\t"}}; }
    };
    AndroidInterfaceClass platform({});
    const auto uid = [&] {
        platform.Initialise({});
        return platform.Uid();
    };
    EXPECT_EQ(uid(), "n" + device.settings().deviceId);
    EXPECT_TRUE(platform.HasNetworkConnection());

    // With the extension unsupported, the id falls back to the network card's address, or to the
    // test device id when no card gives one. Initialise() runs inside uid, so each call chooses
    // afresh.
    services.extensions = std::make_shared<FakeExtensions>(Map{{"IsSupported", false}});
    EXPECT_EQ(uid(), "n" + TestDeviceIDClass::DeviceID());
    services.network = std::make_shared<Cards>();
    EXPECT_EQ(uid(), "n0a:1b");
    EXPECT_FALSE(platform.HasNetworkConnection());

    services.extensions = nullptr;
    // The callable itself is passed, not its result, because the matcher has to make the call to
    // catch the exception.
    EXPECT_THAT(uid, testing::ThrowsMessage<std::runtime_error>(
                         testing::StrEq("VendorID native extension is not supported on this platform.")));
}

TEST_F(PlatformsTest, TheCanvasKnowsItsPlayerAndTellsChromeFromSafari)
{
    struct Page final : services::PageBridge {
        // Chrome's own agent text names Safari as well, so finding Safari in it is not enough to
        // tell the two apart.
        core::Value call(std::string_view, const core::Value::List&) override { return "Chrome/120 Safari/537"; }
        void addCallback(std::string_view, core::Callback<const core::Value::List&>) override {}
    };
    const core::Value parameters = Map{{"app_id", "7"}, {"user_id", "42"}, {"domain_base", "pond.test"}};
    const Details details({{.loaderParameters = parameters}}, 570, 760);
    FacebookGraphInterfaceClass platform({});
    platform.Initialise(parameters);
    EXPECT_EQ(platform.Uid(), "f42");
    EXPECT_EQ(platform.FullDomain(), "www.pond.test");

    EXPECT_EQ(platform.UserAgent(), "[No script bridge]");
    services.pageBridge = std::make_shared<Page>();
    EXPECT_EQ(platform.UserAgent(), "Chrome");
}

TEST_F(PlatformsTest, WithoutTheServicesAppItsWebPageOpens)
{
    // The opened link lands in the device's outbox, where it can be read back.
    OpenURL::OpenFacebookPage("123");
    EXPECT_EQ(device.outbox().read("links").at(0)["url"].toText(), "https://socialnetwork.invalid/123");
}

} // namespace
} // namespace lib
