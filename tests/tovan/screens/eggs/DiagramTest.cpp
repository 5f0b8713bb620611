/*
 * Checks the diagram that shows two parents and their possible children: that the children swim
 * without overlapping, that its fixed parts land in the same places in either kind of host, and
 * that a parent whose text cannot be read leaves nothing half built. LayoutOf records the fixed
 * parts as rectangles in the diagram's own frame, so layouts from different hosts can be compared.
 * It has to run in the short time before the koi appear.
 */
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

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using namespace tovan;
using support::Journey;
using Diagram = PossibleOffspringsDiagramClass;

// Parents that differ in every trait have eight children.
const support::Koi MOTHER{.look = {0, 0, 2}}, FATHER{.id = 9, .look = {12, 3, 6}};

/// The fixed parts, in the diagram's own frame.
struct Layout {
    /// The glows behind the parents, then the dividers from the top down.
    std::vector<core::Rect> pictures;
    std::map<std::string, core::Rect> captions;
    std::optional<core::Rect> legend;

    // Skips the two glows. Three dividers follow, so 0 to 2 are valid, and at() throws beyond
    // that.
    core::Rect Divider(std::size_t index) const { return pictures.at(2 + index); }
};

/// Before the first koi comes, the only pictures are the fixed ones.
Layout LayoutOf(const Diagram& diagram)
{
    Layout layout;
    for (int index = 0; index < diagram.childCount(); ++index) {
        const auto& child = *diagram.childAt(index);
        // A child that is no control counts as a picture, which would include a koi. Labels are
        // told from the legend by their class, and any other control is left out.
        if (!dynamic_cast<const ui::Control*>(&child))
            layout.pictures.push_back(child.boundsIn(&diagram));
        else if (const auto* label = dynamic_cast<const ui::Label*>(&child))
            layout.captions[label->text()] = child.boundsIn(&diagram);
        else if (dynamic_cast<const ui::LayoutGroup*>(&child))
            layout.legend = child.boundsIn(&diagram);
    }
    // Sorted by height and then from left to right, so that an index means the same part whatever
    // the order of the children.
    std::ranges::sort(layout.pictures, {},
                      [](const core::Rect& rect) { return std::pair(rect.centre().y, rect.centre().x); });
    return layout;
}

std::string Describe(const core::Rect& rect)
{
    return fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}

TEST(PossibleOffspring, StandInARowApartAndAboveTheLegendAsTheySwim)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    const auto diagram = Diagram::Make(MOTHER.text(), FATHER.text());
    diagram->setPosition(Diagram::WIDTH / 2, Diagram::HEIGHT / 2);
    ui::Kit::current().popUps().add(diagram);
    journey.wait(0.2);
    // Read once the parts stand but before the koi arrive. The count of five, two glows and three
    // dividers, shows that the moment was right.
    const Layout layout = LayoutOf(*diagram);
    ASSERT_EQ(layout.pictures.size(), 5);
    // The second divider lies above the legend, so its middle is the lowest that a child may
    // reach.
    const double legendTop = layout.Divider(1).centre().y;
    journey.wait(1.8);

    std::vector<const FishClass*> offspring;
    for (int index = 0; index < diagram->childCount(); ++index)
        if (const auto* koi = dynamic_cast<const FishClass*>(diagram->childAt(index).get()))
            offspring.push_back(koi);
    ASSERT_EQ(offspring.size(), 10) << "two parents and eight children";
    offspring.erase(offspring.begin(), offspring.begin() + 2);

    // Watches for four seconds, as the bounds change while the koi swim. Each child must end no
    // later than its right neighbour begins, and the loop stops after the first bad frame instead
    // of repeating the failure.
    for (int frame = 0; frame < 120; ++frame) {
        journey.wait(1.0 / 30);
        for (std::size_t index = 0; index < offspring.size(); ++index) {
            const core::Rect body = offspring[index]->boundsIn(diagram.get());
            EXPECT_LE(body.bottom(), legendTop) << index << " in frame " << frame;
            if (index > 0) {
                EXPECT_LE(offspring[index - 1]->boundsIn(diagram.get()).right(), body.x)
                    << index << " in frame " << frame;
            }
        }
        if (HasFailure())
            break;
    }
}

TEST(PossibleOffspring, LaysItselfOutAlikeWhereverItsHostPutsIt)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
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
    std::vector<Layout> layouts;
    for (const auto& [name, place] : hosts) {
        SCOPED_TRACE(name);
        const auto host = scene::make<ui::LayoutGroup>();
        host->setSize(570, 760);
        const auto diagram = Diagram::Make(MOTHER.text(), FATHER.text());
        place(*host, diagram);
        ui::Kit::current().popUps().add(host);
        journey.wait(0.2);
        // A copy, so that the lookups with [] below, which may insert, leave the stored layout
        // untouched. The rectangles are values and outlive the host, which is disposed before the
        // checks.
        Layout layout = layouts.emplace_back(LayoutOf(*diagram));
        host->dispose();

        // What a host relies on: the parts stand within the room that it gives, and in their order.
        ASSERT_EQ(layout.pictures.size(), 5);
        ASSERT_TRUE(layout.legend);
        // Has to come before the lookups below: [] on a missing caption would insert an empty
        // rectangle and compare that.
        for (const char* caption : {"Parents", "Possible Offspring"})
            ASSERT_TRUE(layout.captions.contains(caption)) << caption;
        std::vector<core::Rect> parts = layout.pictures;
        parts.push_back(*layout.legend);
        for (const auto& [caption, rect] : layout.captions)
            parts.push_back(rect);
        // Across, the whole part must fit; downwards only its middle, so a part may stick out by
        // up to half its height.
        for (const core::Rect& part : parts) {
            EXPECT_GE(part.x, 0) << Describe(part);
            EXPECT_LE(part.right(), Diagram::WIDTH) << Describe(part);
            EXPECT_GE(part.centre().y, 0) << Describe(part);
            EXPECT_LE(part.centre().y, Diagram::HEIGHT) << Describe(part);
        }
        const std::vector<std::pair<std::string, core::Rect>> downwards = {
            {"Parents", layout.captions["Parents"]},
            {"the glows", layout.pictures[0]},
            {"Possible Offspring", layout.captions["Possible Offspring"]},
            {"the first divider", layout.Divider(0)},
            {"the second divider", layout.Divider(1)},
            {"the legend", *layout.legend},
            {"the last divider", layout.Divider(2)}};
        for (std::size_t index = 1; index < downwards.size(); ++index)
            EXPECT_LT(downwards[index - 1].second.centre().y, downwards[index].second.centre().y)
                << downwards[index - 1].first << " above " << downwards[index].first;
        EXPECT_NEAR(layout.pictures[0].centre().y, layout.pictures[1].centre().y, 0.01);
        // Centres mirrored about the middle add up to the width: were it 400, they could be 120
        // and 280.
        EXPECT_NEAR(layout.pictures[0].centre().x + layout.pictures[1].centre().x, Diagram::WIDTH, 0.01)
            << "the glows stand as far either side of the middle";
        for (const core::Rect& centred : {layout.Divider(0), layout.Divider(1), layout.Divider(2), *layout.legend,
                                          layout.captions["Parents"], layout.captions["Possible Offspring"]})
            EXPECT_NEAR(centred.centre().x, Diagram::WIDTH / 2, 0.01) << Describe(centred);
    }

    ASSERT_EQ(layouts.size(), 2);
    const auto same = [](const core::Rect& one, const core::Rect& other) {
        return std::abs(one.x - other.x) < 0.01 && std::abs(one.y - other.y) < 0.01 &&
               std::abs(one.width - other.width) < 0.01 && std::abs(one.height - other.height) < 0.01;
    };
    for (std::size_t index = 0; index < layouts[0].pictures.size(); ++index)
        EXPECT_TRUE(same(layouts[0].pictures[index], layouts[1].pictures[index]))
            << index << ": " << Describe(layouts[0].pictures[index]) << " and " << Describe(layouts[1].pictures[index]);
    for (const auto& [caption, rect] : layouts[0].captions)
        EXPECT_TRUE(same(rect, layouts[1].captions[caption])) << caption;
    EXPECT_TRUE(same(*layouts[0].legend, *layouts[1].legend));
}

TEST(PossibleOffspring, AParentWhoseTextWipesTheStateLeavesTheEggsScreenAndPopUpUnbuilt)
{
    // Both ways take the same arguments, so that the loop can call either. This one reaches the
    // egg through the menu and ignores the one it is given.
    const auto openDetail = [](Journey& journey, const std::shared_ptr<EggDataClass>&) {
        journey.play("press mainMenuButton\nwait 1\npress Eggs\nuntil 2 Ready!\nwait 0.5\npress Ready!");
    };
    const auto offerAsNew = [](Journey&, const std::shared_ptr<EggDataClass>& egg) {
        GameClass::Obj->GameData().Eggs().SetNewEgg(egg);
        ScreenPondClass::Obj->Breeding().ShowPendingNewEgg();
    };
    // The plus turns each lambda into a function pointer. Two lambdas have different types, and
    // the list needs one type for its pairs.
    for (const auto& [show, leftOut] : {std::pair{+openDetail, "Release Egg"}, {+offerAsNew, "Add to Egg list"}}) {
        SCOPED_TRACE(leftOut);
        const support::Koi koi;
        core::Value account = core::parseJson(support::accountWith({koi}));
        account.set("eggs", support::eggsOf(koi, koi, {600}));
        Journey journey({.account = core::toJson(account)});
        journey.start();

        // The egg keeps a parent as it came, which the diagram reads again from its text.
        const auto egg = GameClass::Obj->GameData().Eggs().EggList().at(0);
        // The bad value does its harm only when the text is read again, so the error is announced
        // before the diagram is shown.
        egg->TriggerFish()->SetSVR_spot("99");
        journey.expectError("invalid colour spot index");
        show(journey, egg);
        journey.play("until 3 We've encountered an error\nwait 2");
        journey.shot("diagram-wiped");
        // Building must stop altogether: neither the diagram's caption nor the button that would
        // come with it may be on show.
        EXPECT_FALSE(journey.shows("Possible Offspring"));
        EXPECT_FALSE(journey.shows(leftOut));

        journey.play("press Ok");
        // Pressing Ok leads to a reload, so the last checks wait until the data is there again.
        journey.waitFor([] { return GameClass::Obj->GameData().IsLoaded(); }, 10, "the reload");
        journey.wait(2);
        EXPECT_EQ(journey.look()["popups"].size(), 0u);
        journey.expectSameBooks();
    }
}

} // namespace
