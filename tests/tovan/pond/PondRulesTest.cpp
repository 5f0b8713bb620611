/*
 * Checks three pond rules that need no running game: how the camera follows and what it sees, how
 * a decoration cell is laid out, and when cutscene events fire. Each test builds its object
 * directly and compares it with fixed figures.
 */
#include "tovan/pond/CutsceneBaseClass.h"
#include "tovan/pond/DecoratorGridClass.h"
#include "tovan/pond/PondViewportClass.h"

#include <gmock/gmock.h>

namespace {

using namespace tovan;

TEST(PondViewport, EasesWithoutOvershootAndSeesWhatTheZoomShows)
{
    PondViewportClass camera(571, 760);
    // Before its first frame the camera sees nothing, not even the origin.
    EXPECT_FALSE(camera.IsInsideWater({}));

    camera.FrameUpdate({100, 0}, 0.1);
    EXPECT_DOUBLE_EQ(camera.Center().x, 19);
    // The 0.1 s frame covered 19 of 100; a full second at that pace would go far past the target,
    // so the step is capped there.
    camera.FrameUpdate({100, 0}, 1);
    EXPECT_DOUBLE_EQ(camera.Center().x, 100);

    EXPECT_TRUE(camera.IsInsideWater({384.9, 0}));
    // The right edge is the centre at 100 plus 285, the whole part of half of 571, and is itself
    // outside.
    EXPECT_FALSE(camera.IsInsideWater({385, 0}));
    // Half of the width of 20 reaches back to 384, inside the edge.
    EXPECT_TRUE(camera.IsInsideWater({394, 0}, 20, 20));

    camera.SetZoom(2);
    camera.FrameUpdate({100, 0}, 0);
    // At zoom 2 the lower edge lies between 253 and 254, a third of the height of 760.
    EXPECT_TRUE(camera.IsInsideWater({100, 253}));
    EXPECT_FALSE(camera.IsInsideWater({100, 254}));
}

// Players know their ponds, so these figures must hold for ever.
TEST(DecoratorGrid, LaysACellOutFromTheKoiAndTheCoordinates)
{
    struct Case {
        DecoratorGridClass::Index cell;
        int place;
        DecorationType::Kind kind;
        std::string_view texture;
        core::Point position;
        double rotation;
    };
    // A decoration too near the symbol is pushed 220 along each axis, away from it: y 31.99 lies
    // above -100 and gains 220, while -186.9 lies below and loses 220. The sums in the table keep
    // the shift visible.
    const std::array<core::Point, 1> symbols{{{100, -100}}};
    for (const Case& expected : std::initializer_list<Case>{
             {{0, 0}, 0, DecorationType::Rock, "Set3_BD_Rock2", {236.95, 149.24}, 1.511},
             {{0, 0}, 2, DecorationType::FlowerTreasure, "", {79.82, -491.8}, 3.329},
             // These two make way for the symbol.
             {{0, 0}, 1, DecorationType::HidingPlant, "", {200.93 + 220, 31.99 + 220}, 4.098},
             {{0, 0}, 4, DecorationType::Rock, "Set3_BD_Rock1", {140.17 + 220, -186.9 - 220}, 3.45},
             {{-1, 1}, 2, DecorationType::Flower, "Set3_BD_Flower1", {-1074.38, 988.23}, 3.307},
             {{-1, 1}, 9, DecorationType::Rock, "Set3_BD_Rock1", {-1463.56, 808.85}, 2.076}}) {
        DecoratorGridClass cell;
        cell.Initialise(2, expected.cell, symbols);
        const DecoratorPlacementClass& place = cell.Placements()[expected.place];
        EXPECT_EQ(place.type->kind, expected.kind);
        EXPECT_EQ(place.type->texture, expected.texture);
        EXPECT_LT((place.position - expected.position).length(), 0.01);
        EXPECT_NEAR(place.rotation, expected.rotation, 0.001);
    }
}

TEST(Cutscene, FiresAnEventOnceEvenWhenALongFrameJumpsOverIt)
{
    struct Script final : CutsceneBaseClass {
        Script()
        {
            RegisterCutsceneEvent(0.1, {*this, [this] { fired += 'a'; }});
            RegisterCutsceneEvent(0.6, {*this, [this] { fired += 'b'; }});
            RegisterCutsceneEvent(1, {*this, [this] { fired += '-'; }}, 1);
        }
        std::string fired;
    } script;

    script.Start(5000);
    // Times are in milliseconds, event times in seconds from the start. The frame at 5900 passes
    // 0.1 and 0.6 together, and the event registered later fires first, hence "ba". The last event
    // fires at 6000 and, because of its extra argument, once more by 7000.
    for (const int now : {5050, 5900, 6000, 6999, 7000})
        script.FrameUpdate(now);
    EXPECT_EQ(script.fired, "ba--");
}

} // namespace
