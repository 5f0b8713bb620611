#include "platform/ui/Kit.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/eggs/PossibleOffspringsDiagramClass.h"
#include "tovan/shell/GameClass.h"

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
    const auto diagram = Diagram::Make(mother.text(), father.text());
    diagram->setPosition(Diagram::WIDTH / 2, Diagram::HEIGHT / 2);
    diagram->LayoutComponents();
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

TEST(PossibleOffspring, AParentWhoseTextWipesTheStateLeavesTheEggsScreenAndPopUpUnbuilt)
{
    const auto openDetail = [](Journey& journey, const std::shared_ptr<EggDataClass>&) {
        journey.play("press mainMenuButton\nwait 1\npress Eggs\nuntil 2 Ready!\nwait 0.5\npress Ready!");
    };
    const auto offerAsNew = [](Journey&, const std::shared_ptr<EggDataClass>& egg) {
        GameClass::Obj->GameData().Eggs().SetNewEgg(egg);
        ScreenPondClass::Obj->Breeding().ShowPendingNewEgg();
    };
    for (const auto& [show, leftOut] : {std::pair{+openDetail, "Release Egg"}, {+offerAsNew, "Add to Egg list"}}) {
        SCOPED_TRACE(leftOut);
        const support::Koi koi;
        core::Value account = core::parseJson(support::accountWith({koi}));
        account.set("eggs", support::eggsOf(koi, koi, {600}));
        Journey journey({.account = core::toJson(account)});
        journey.start();

        // The egg keeps a parent as it came, which the diagram reads again from its text.
        const auto egg = GameClass::Obj->GameData().Eggs().EggList().at(0);
        egg->TriggerFish()->SetSVR_spot("99");
        journey.expectError("invalid colour spot index");
        show(journey, egg);
        journey.play("until 3 We've encountered an error\nwait 2");
        journey.shot("diagram-wiped");
        EXPECT_FALSE(journey.shows("Possible Offspring"));
        EXPECT_FALSE(journey.shows(leftOut));

        journey.play("press Ok");
        journey.waitFor([] { return GameClass::Obj->GameData().IsLoaded(); }, 10, "the reload");
        journey.wait(2);
        EXPECT_EQ(journey.look()["popups"].size(), 0u);
        journey.expectSameBooks();
    }
}

} // namespace
