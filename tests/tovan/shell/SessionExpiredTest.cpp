/*
 * Makes the server answer that the session has expired and checks that the resulting overlay hides
 * the stage beneath it, in English and in Korean. An alert raised after the overlay has to go
 * under it. Two full captures, with and without the other stage children, are then compared pixel
 * by pixel.
 */
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "support/Journey.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace tovan {
namespace {

using support::Journey;

TEST(SessionExpired, NothingBeneathShowsThroughTheOverlay)
{
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        Journey journey(
            {.account = Journey::ADULT_KOI, .width = 428, .settings = core::Value::Map{{"language", language}}});
        journey.start();
        // Requests made from here on get this answer, which is what brings up the overlay.
        journey.intercept([](auto&) { return host::HttpResponse{.body = "result=ok_expiredHash&seq=1"}; });
        journey.play("skip 100");
        scene::Stage& stage = scene::Stage::current();
        journey.waitFor([&] { return stage.childNamed("sessionExpired") != nullptr; }, 2, "the overlay");
        // Raised once the overlay is up, since an alert that comes later is the one that could
        // land on top.
        GameClass::ShowAlertOk("A late word that must not be read", "Hint", lib::AlertType::ALERT_INFO);
        journey.wait(1);
        journey.shot(fmt::format("session-expired-over-alert-{}", language));

        // The same frame twice, the second time with nothing but the overlay on the stage.
        const auto overlay = stage.childNamed("sessionExpired");
        ASSERT_TRUE(overlay);
        // Later children are drawn over earlier ones. The loop below also relies on this, as it
        // hides the children before the last.
        ASSERT_EQ(stage.childIndex(*overlay), stage.childCount() - 1) << "the alert went beneath it";
        const host::Bitmap over = journey.device().capture();
        for (int child = 0; child < stage.childCount() - 1; ++child)
            stage.childAt(child)->setVisible(false);
        const host::Bitmap bare = journey.device().capture();
        ASSERT_EQ(over.width(), bare.width());

        int seen = 0;
        for (int y = 0; y < over.height(); ++y)
            for (int x = 0; x < over.width(); ++x) {
                const host::Pixel a = over.pixel(x, y), b = bare.pixel(x, y);
                const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                // Differences of up to 2 pass as equal, and no more than three pixels are reported
                // for each language.
                if (difference > 2 && ++seen <= 3)
                    ADD_FAILURE() << "what lies beneath shows at " << x << ", " << y << " by " << difference;
            }
        journey.intercept({});
    }
}

} // namespace
} // namespace tovan
