/*
 * Opens the support pop-up from the help screen by scripted play, then checks how it is drawn and
 * how it handles long content. The drawing test captures one state twice, with and without the
 * help screen's labels, and compares the pixels. The other test puts replies into the server's
 * store before the pop-up opens, then reads the log's scroll position and the text the fields
 * accepted. Both look objects up on the current stage, by type or by name.
 */
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "server/Office.h"
#include "support/Journey.h"
#include "support/SceneTree.h"

#include <cstdlib>

namespace {

using support::Journey;
using support::Visit;

// The pointers are borrowed from the stage, so a result is good only while the objects in it stay
// alive.
std::vector<scene::DisplayObject*> Find(const std::function<bool(const scene::DisplayObject&)>& wanted)
{
    std::vector<scene::DisplayObject*> found;
    Visit(scene::Stage::current(), [&](scene::DisplayObject& object) {
        if (wanted(object))
            found.push_back(&object);
    });
    return found;
}

TEST(SupportPopup, LetsNothingOfTheHelpScreenShowThroughItsForm)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    journey.play("key back\n wait 1\n press Help\n wait 1");
    // Gathered before Support is pressed, so that hiding these later leaves the pop-up's own
    // labels alone.
    const auto helpLetters = Find([](const scene::DisplayObject& object) {
        return dynamic_cast<const ui::Label*>(&object) && object.isVisible();
    });
    // With no labels to hide, the two captures would match and the test would prove nothing.
    ASSERT_FALSE(helpLetters.empty());
    journey.play("press Support\n wait 2");

    const auto named = [](std::string_view name) {
        const auto found = Find([name](const scene::DisplayObject& object) { return object.name() == name; });
        return found.empty() ? core::Rect{} : found.front()->boundsIn(&scene::Stage::current());
    };
    const core::Rect email = named("emailInput"), message = named("messageInput");
    ASSERT_LT(email.bottom(), message.y);

    // The same frame twice, the second time without the help screen's lettering beneath the pop-up.
    const host::Bitmap over = journey.device().capture();
    for (scene::DisplayObject* letters : helpLetters)
        letters->setVisible(false);
    const host::Bitmap bare = journey.device().capture();
    ASSERT_EQ(over.width(), bare.width());

    // Turns stage units into bitmap pixels: a capture 1520 high of a stage 760 high gives 2, so a
    // field at y 100 starts at row 200.
    const double scale = over.height() / scene::Stage::current().stageHeight();
    int seen = 0;
    // The rows run from the top of the email field to the bottom of the message field across the
    // full width, so the gap and the margins are compared too.
    for (int y = static_cast<int>(email.y * scale); y < static_cast<int>(message.bottom() * scale); ++y)
        for (int x = 0; x < over.width(); ++x) {
            const host::Pixel a = over.pixel(x, y), b = bare.pixel(x, y);
            const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            // A channel may differ by up to 2. Only the first three pixels are reported, so a
            // large leak does not flood the log.
            if (difference > 2 && ++seen <= 3)
                ADD_FAILURE() << "the help screen shows at " << x / scale << ", " << y / scale << " by " << difference;
        }
}

TEST(SupportPopup, OpensAtTheNewestMessageAndTakesNoMoreThanTheServerKeeps)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    {
        server::Office office({.home = journey.home(), .data = journey.device().settings().assets / "data"},
                              journey.device().scheduler().clock(), 1);
        // The replies end in "w 0" to "w 11", which lets the script below wait for the newest one
        // by its text.
        for (int reply = 0; reply < 12; ++reply)
            office.replyToSupport(journey.deviceId(), std::string(200, 'w') + " " + std::to_string(reply));
    }
    journey.play("key back\n wait 1\n press Help\n wait 1\n press Support\n until 2 w 11");
    const auto logs =
        Find([](const scene::DisplayObject& object) { return dynamic_cast<const ui::ScrollText*>(&object); });
    ASSERT_EQ(logs.size(), 1);
    auto& log = dynamic_cast<ui::ScrollText&>(*logs.front());
    // If no more than a page could be scrolled, the next check would hold even at the top.
    EXPECT_GT(log.maxScrollPosition() - log.height(), 0);
    // From the frame that shows the history, it glides over its last page only.
    EXPECT_GE(log.scrollPosition(), log.maxScrollPosition() - log.height());
    journey.play("wait 1");
    EXPECT_EQ(log.scrollPosition(), log.maxScrollPosition()) << "the newest message is in view";

    // As the server counts: characters, not bytes.
    const auto field = [](std::string_view name) {
        // The name must be on the stage, since front() of an empty vector is undefined.
        return dynamic_cast<ui::TextInput*>(
            Find([name](const scene::DisplayObject& object) { return object.name() == name; }).front());
    };
    // Both texts overrun their limits of 254 and 10,000 characters, and the excess is cut from the
    // end, so neither é gets in.
    journey.play("press emailInput\n type " + std::string(300, 'e') + "@pond.é\n press messageInput\n type " +
                 std::string(10'099, 'm') + "é");
    EXPECT_TRUE(field("emailInput")->text() == std::string(254, 'e')) << field("emailInput")->text().size();
    EXPECT_TRUE(field("messageInput")->text() == std::string(10'000, 'm')) << field("messageInput")->text().size();
    // Backspace leaves 9,999 characters, so the first é fits and the second is refused. As é takes
    // two bytes, the text is then 10,001 bytes long, hence the decoding before the count.
    journey.play("key backspace\n type éé");
    EXPECT_EQ(core::decodeUtf8(field("messageInput")->text()).size(), 10'000);
    EXPECT_TRUE(field("messageInput")->text().ends_with("é"));
}

} // namespace
