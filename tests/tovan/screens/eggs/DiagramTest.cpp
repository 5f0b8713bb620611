#include "platform/ui/Kit.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/koi/FishClass.h"
#include "tovan/screens/eggs/PossibleOffspringsDiagramClass.h"

namespace {

using namespace tovan;
using support::Journey;
using Diagram = PossibleOffspringsDiagramClass;

TEST(PossibleOffspring, StandInARowApartAndAboveTheLegendAsTheySwim)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    // Parents that differ in every trait have eight children.
    const support::Koi mother{.look = {0, 0, 2}}, father{.id = 9, .look = {12, 3, 6}};
    const auto diagram = scene::make<Diagram>(mother.text(), father.text());
    diagram->setPosition(Diagram::WIDTH / 2, Diagram::HEIGHT / 2);
    ui::Kit::current().popUps().add(diagram);
    journey.wait(2);

    std::vector<const FishClass*> offspring;
    for (int index = 0; index < diagram->childCount(); ++index)
        if (const auto* koi = dynamic_cast<const FishClass*>(diagram->childAt(index).get()))
            offspring.push_back(koi);
    ASSERT_EQ(offspring.size(), 10) << "two parents and eight children";
    offspring.erase(offspring.begin(), offspring.begin() + 2);

    // Where the legend's upper divider lies.
    constexpr double LEGEND_TOP = 233;
    for (int frame = 0; frame < 120; ++frame) {
        journey.wait(1.0 / 30);
        for (std::size_t index = 0; index < offspring.size(); ++index) {
            const core::Rect body = offspring[index]->boundsIn(diagram.get());
            EXPECT_LE(body.bottom(), LEGEND_TOP) << index << " in frame " << frame;
            if (index > 0) {
                EXPECT_LE(offspring[index - 1]->boundsIn(diagram.get()).right(), body.x)
                    << index << " in frame " << frame;
            }
        }
        if (HasFailure())
            break;
    }
}

} // namespace
