#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Label.h"
#include "support/Journey.h"
#include "support/SceneTree.h"

#include <cstdlib>

namespace {

using support::Journey;
using support::Visit;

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
    const auto helpLetters = Find([](const scene::DisplayObject& object) {
        return dynamic_cast<const ui::Label*>(&object) && object.isVisible();
    });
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

    const double scale = over.height() / scene::Stage::current().stageHeight();
    int seen = 0;
    for (int y = static_cast<int>(email.y * scale); y < static_cast<int>(message.bottom() * scale); ++y)
        for (int x = 0; x < over.width(); ++x) {
            const host::Pixel a = over.pixel(x, y), b = bare.pixel(x, y);
            const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (difference > 2 && ++seen <= 3)
                ADD_FAILURE() << "the help screen shows at " << x / scale << ", " << y / scale << " by " << difference;
        }
}

} // namespace
