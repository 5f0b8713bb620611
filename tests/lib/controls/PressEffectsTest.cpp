/*
 * Presses buttons, list rows and pulsing buttons with simulated touches, moves time on with run()
 * and checks when a press sounds, animates and reaches its handler. Sounds and handler calls go
 * into one log, so its order is the order of events. Heard() returns that log and empties it, so
 * an expectation covers just what happened since the one before. Several expectations fall shortly
 * before or after an animation ends, so a changed duration needs changed times here.
 */
#include "lib/controls/ControlTouchHandler.h"
#include "lib/controls/ControlsFixture.h"
#include "lib/controls/EffectListItemFlashClass.h"
#include "platform/ui/List.h"

namespace lib {
namespace {

using PressEffects = ControlsFixture;
using Effects = EffectEventsTypeClass;

TEST_F(PressEffects, AnOutlineDelaysTheHandlerAndDisturbsNoLayout)
{
    const auto line =
        ControlsHelper::CreateLayoutGroup(ui::LinearLayout{.direction = ui::Direction::Horizontal}, stage);
    const auto button = ControlsHelper::CreateEffectsButton({.handler = Handler(), .parent = line});
    button->setSize(100, 40);
    button->EffectButtonTriggered().SetOutlineEffectScale9(outline);
    button->EffectButtonTriggered().SetTweenTargetPosition(true);
    const auto neighbour = ControlsHelper::CreateLabel("Beside", {}, line);

    tap(*button);
    // The tap puts the outline into the button's parent at index 0. The reference does not keep it
    // alive and turns false once it is gone.
    const core::Ref<scene::DisplayObject> shown = line->childAt(0);
    run(0.1);
    EXPECT_NEAR(button->scaleX(), 0.95, 0.01);
    // A button 100 wide at scale 0.95 is 95 wide, so its left edge has to move to 2.5 for the
    // centre to stay at 50.
    EXPECT_NEAR(button->bounds().centre().x, 50, 1e-6);
    EXPECT_EQ(neighbour->x(), 100);
    tap(*button);
    run(0.12);
    EXPECT_THAT(Heard(), ElementsAre("button"));
    // The outline grows equally both ways, not in proportion: a width of 124 goes with a height of
    // about 64.
    EXPECT_NEAR(shown->bounds().width - 100, shown->bounds().height - 40, 1);
    EXPECT_GT(shown->bounds().width, 120);

    run(0.07);
    EXPECT_THAT(Heard(), ElementsAre("handler"));
    EXPECT_FALSE(shown);
    EXPECT_EQ(button->bounds(), (core::Rect{0, 0, 100, 40}));

    tap(*button);
    button->dispose();
    run(0.4);
    EXPECT_THAT(Heard(), ElementsAre("button"));
    EXPECT_EQ(line->childCount(), 1);
}

TEST_F(PressEffects, AListThatDisablesItselfSellsOneThingAPress)
{
    struct Offer {
        std::string description;
        ui::View icon;
    };
    using Row = EffectsListItemRenderer<Offer>;
    ui::Theme theme;
    theme.define<EffectsItemButton>("offer", [this](EffectsItemButton& row) {
        row.setHeight(50);
        row.EffectButtonTriggered().SetOutlineEffectScale9(outline);
    });
    kit.setTheme(theme);
    const auto list = show<ui::List<Row>>([] {
        return ControlsHelper::CreateEffectsListItemRenderer<Offer>(
            "offer", {.label = &Offer::description, .icon = &Offer::icon});
    });
    list->setSize(300, 300);
    // The list is disabled from the start of the first row's effect until that row triggers. The
    // tap on the second row, at y 75 with rows 50 high, falls in between and is lost.
    list->listenToRows(Effects::EFFECTS_STARTED, {log, [&] { list->setEnabled(false); }});
    list->listenToRows(ui::TRIGGERED, {log, [&](Row& row) {
                                           Note(row.label());
                                           list->setEnabled(true);
                                       }});
    const Offer pearls{"pearls", scene::make<scene::Quad>(10, 10)};
    list->items().assign({pearls, {"boost"}});

    tap({100, 25});
    tap({100, 75});
    run(0.4);
    tap({100, 75});
    run(0.4);
    EXPECT_THAT(Heard(), ElementsAre("button", "pearls", "button", "boost"));

    list->items().assign({pearls});
    EXPECT_TRUE(list->rows()[0]->contains(pearls.icon.get())) << "an icon outlives the row that showed it";
}

TEST_F(PressEffects, AHighlightPlaysOutBeforeTheRowActs)
{
    const auto row = show<ui::LayoutGroup>();
    row->setSize(200, 50);
    const ControlTouchHandler touches(*row);
    EffectListItemFlashClass flash(*row);
    flash.SetAudioGroup("button");
    row->listen(ui::TRIGGERED, flash, &EffectListItemFlashClass::PlayTouchTriggeredEffect);
    row->listen(Effects::TRIGGER_TARGET, log, Handler());

    down({10, 10});
    run(0.15);
    EXPECT_TRUE(support::hasColour(device.capture(), 190, 45, 0x004D4D));
    up({300, 10});
    run(0.25);
    EXPECT_EQ(row->childCount(), 0);
    EXPECT_THAT(Heard(), IsEmpty());

    tap(*row);
    run(0.15);
    EXPECT_THAT(Heard(), ElementsAre("button"));
    run(0.1);
    EXPECT_THAT(Heard(), ElementsAre("handler"));

    flash.SetEnabled(false);
    // With the highlight switched off there is nothing to wait for, so the handler runs within the
    // tap, without a sound.
    tap(*row);
    EXPECT_THAT(Heard(), ElementsAre("handler"));

    flash.SetEnabled(true);
    down({10, 10});
    run(0.15);
    flash.SetEnabled(false);
    run(0.25);
    EXPECT_EQ(row->childCount(), 0) << "a row that loses its highlight in mid-touch is not left lit";
    up({300, 10});
}

TEST_F(PressEffects, APulseRunsOutAndStartsAfresh)
{
    const auto button = ControlsHelper::CreatePulsingButton({.label = "+", .parent = stage});
    // The pulse starts at 1.15, sinks to 1 in half a second and then climbs back, so 0.75 s is
    // halfway up: (1 + 1.15) / 2 = 1.075.
    run(0.75);
    EXPECT_NEAR(button->scaleX(), 1.075, 0.02);
    button->setEnabled(false);
    run(0.15);
    EXPECT_GT(button->scaleX(), 1.1);
    // Disabling lets the running pulse finish first, and asking for pulsing while the button is
    // disabled does not start another.
    button->SetPulsingEnabled(true);
    run(0.2);
    EXPECT_EQ(button->scaleX(), 1);
    EXPECT_FALSE(scene::isTweening(*button));

    button->setEnabled(true);
    EXPECT_EQ(button->scaleX(), 1.15);
    run(0.5);
    EXPECT_NEAR(button->scaleX(), 1, 0.01);
}

TEST_F(PressEffects, ALayoutInMidPulseMovesNothing)
{
    const auto group = ControlsHelper::CreateLayoutGroup({}, stage);
    const auto button = ControlsHelper::CreatePulsingButton({.parent = group});
    button->setSize(100, 40);
    button->alignPivot();
    button->setAnchors({.left = 10, .top = 10});
    run(0.2);
    group->invalidate();
    step();
    // Left 10 plus half of 100 gives 60, and top 10 plus half of 40 gives 30. Using the pulsing
    // size would push the centre further out.
    EXPECT_EQ(button->position(), (core::Point{60, 30}));
}

TEST_F(PressEffects, APulsingButtonsOutlineHoldsEachTapBackWhileItIsStillEnabled)
{
    const auto button = ControlsHelper::CreatePulsingButton({.label = "Craft", .handler = Handler(), .parent = stage});
    button->SetOutlineTexture(outline);
    tap(*button);
    run(0.4);
    EXPECT_THAT(Heard(), IsEmpty());
    run(0.2);
    EXPECT_THAT(Heard(), ElementsAre("handler", "button"));
    EXPECT_EQ(stage->childCount(), 1);
    EXPECT_GT(button->scaleX(), 1.1);

    // The listener switches the button off on the first trigger, so the second held tap finds it
    // disabled and is dropped. The button must still end at its resting scale and full alpha.
    button->listen(ui::TRIGGERED, log, [&] { button->setEnabled(false); });
    tap(*button);
    tap(*button);
    run(0.7);
    EXPECT_THAT(Heard(), ElementsAre("handler", "button"));
    EXPECT_EQ(button->scaleX(), 1);
    EXPECT_EQ(button->alpha(), 1);
}

} // namespace
} // namespace lib
