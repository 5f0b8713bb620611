#include "platform/ui/Kit.h"
#include "platform/ui/Label.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/eggs/PossibleOffspringsDiagramClass.h"
#include "tovan/shell/GameClass.h"

#include <algorithm>
#include <functional>
#include <map>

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

TEST(PossibleOffspring, PlacesItsGlowsDividersCaptionsAndLegendWhereverItsHostPutsIt)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    const support::Koi mother{.look = {0, 0, 2}}, father{.id = 9, .look = {12, 3, 6}};
    // As the egg detail places it, by anchors in a layout group, and as the new egg's pop-up does, by position.
    const std::pair<std::string_view, std::function<void(ui::LayoutGroup&, const std::shared_ptr<Diagram>&)>> hosts[] =
        {
            {"anchored",
             [](ui::LayoutGroup& host, const std::shared_ptr<Diagram>& diagram) {
                 host.addChild(diagram)->setAnchors(ui::Anchors::centred());
             }},
            {"positioned",
             [](ui::LayoutGroup& host, const std::shared_ptr<Diagram>& diagram) {
                 host.addChild(scene::make<scene::Sprite>())->addChild(diagram)->setPosition(285, 300);
             }},
        };
    for (const auto& [name, place] : hosts) {
        SCOPED_TRACE(name);
        const auto host = scene::make<ui::LayoutGroup>();
        host->setSize(570, 760);
        const auto diagram = Diagram::Make(mother.text(), father.text());
        place(*host, diagram);
        ui::Kit::current().popUps().add(host);
        // Before the first koi comes, the only pictures are the fixed ones.
        journey.wait(0.2);

        std::vector<core::Rect> pictures;
        std::map<std::string, core::Rect> captions;
        std::optional<core::Rect> legend;
        for (int index = 0; index < diagram->childCount(); ++index) {
            const auto& child = *diagram->childAt(index);
            if (!dynamic_cast<const ui::Control*>(&child))
                pictures.push_back(child.boundsIn(diagram.get()));
            else if (const auto* label = dynamic_cast<const ui::Label*>(&child))
                captions[label->text()] = child.boundsIn(diagram.get());
            else if (dynamic_cast<const ui::LayoutGroup*>(&child))
                legend = child.boundsIn(diagram.get());
        }
        std::ranges::sort(pictures, {},
                          [](const core::Rect& rect) { return std::pair(rect.centre().y, rect.centre().x); });
        // The two glows behind the parents, then the dividers under them, above the legend and under it.
        const std::tuple<double, double, double> expected[] = {
            {0.35 * Diagram::WIDTH, 56.5, 140},
            {0.65 * Diagram::WIDTH, 56.5, 140},
            {214, 115.26, 363.8},
            {214, 233, 363.8},
            {214, Diagram::HEIGHT, 363.8},
        };
        ASSERT_EQ(pictures.size(), std::size(expected));
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const auto [x, y, width] = expected[index];
            EXPECT_NEAR(pictures[index].centre().x, x, 0.01) << index;
            EXPECT_NEAR(pictures[index].centre().y, y, 0.01) << index;
            EXPECT_NEAR(pictures[index].width, width, 0.01) << index;
        }
        for (const auto& [caption, top] : {std::pair{"Parents", 6.78}, {"Possible Offspring", 90.4}}) {
            ASSERT_TRUE(captions.contains(caption)) << caption;
            EXPECT_NEAR(captions[caption].y, top, 0.01) << caption;
            EXPECT_NEAR(captions[caption].centre().x, Diagram::WIDTH / 2, 0.01) << caption;
        }
        ASSERT_TRUE(legend);
        EXPECT_NEAR(legend->centre().x, Diagram::WIDTH / 2, 0.01);
        EXPECT_NEAR(legend->centre().y, (233 + Diagram::HEIGHT) / 2, 0.01);
        host->dispose();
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
