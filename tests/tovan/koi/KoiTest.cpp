/*
 * Drives a player's koi frame by frame through a pond made for the tests, and checks its swimming,
 * stings, eating, boosts and growth as well as the drawing of skins. The pond supplies the
 * surroundings and counts what the koi asks of it, while a Journey runs the game that provides the
 * host, clock, assets and sounds. Swim joins them: it advances the clock, passes the pond's
 * present tap to the koi and then lets it render. The skin tests compare pixels read back from
 * pictures.
 */
#include "platform/allocations/AllocationCounter.h"
#include "platform/host/Device.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Stage.h"
#include "support/Journey.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/koi/Quarry.h"
#include "tovan/koi/SkinLayers.h"
#include "tovan/model/PondSessionClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {
namespace {

using lib::Vector2;

constexpr double FRAME = 1.0 / 60;

// Plain public fields answer the koi's questions, so a test changes the pond simply by assigning
// to them. The koi's requests are only counted, except DestroyTap, which clears the tap that the
// next frame would have followed.
struct TestPond final : KoiPond {
    scene::Sprite& Environment() const override { return *world; }
    double WorldMoveLimit() const override { return radius; }
    std::span<const Obstacle> StingingPlants() override { return stinging; }
    std::span<const Obstacle> HidingPlants() override { return hiding; }
    bool IsMating() const override { return mating; }
    const FishClass* PlayerKoi() const override { return nullptr; }
    bool IsInView(Vector2, core::Size) const override { return true; }
    void DestroyTap() override { tap.reset(); }
    void DisplayDamageFrame() override { ++stings; }
    void DetachStickyPrey(MovingObject&) override { ++shakes; }

    std::shared_ptr<scene::Sprite> world = scene::make<scene::Sprite>();
    double radius = 5000;
    std::vector<Obstacle> stinging;
    std::vector<Obstacle> hiding;
    bool mating = false;
    FishClass::Target tap;
    int stings = 0;
    int shakes = 0;
};

struct TestPrey final : Quarry {
    bool IsEdible() const override { return true; }
    bool CanBeEaten(PlayerFishClass&) override { return true; }
    void Eaten() override { _dead = true; }
    int Type() const override { return 3; }
    int FoodPoints() const override { return 50; }
    int EnergyPoints() const override { return 7; }
};

/// A level-1 koi with 6 points of speed and 5 of agility, alone in a pond of the test's own.
struct Koi : testing::Test {
    Koi()
    {
        // The game has to be running before its Host can be used to make the genetics and its
        // clock read for tick.
        journey.start();
        record = GeneticsClass::MakeFromSkin(journey.game().Host(), 3, 0, 2);
        record->SetSVR_maxVelocity("0^10^6");
        record->SetSVR_agilityBonus("0^10^5");
        koi = pond.world->addChild(scene::make<PlayerFishClass>(pond, record));
        tick = journey.game().GetCurrentTime();
    }

    void Swim(double seconds, const Quarry* prey = nullptr)
    {
        // Rounding gives the intended count of frames even if the division lands just under a
        // whole number: 0.1 seconds are 6 frames.
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
            // The clock is kept as a double and cut to whole milliseconds only when passed on, so
            // the fraction of 16.67 ms is not lost frame after frame.
            tick += 1000 * FRAME;
            koi->FrameUpdate(FRAME, static_cast<int>(tick), false, pond.tap, prey);
            koi->FrameRender();
        }
    }

    support::Journey journey{{.account = support::Journey::ADULT_KOI}};
    TestPond pond;
    std::shared_ptr<GeneticsClass> record;
    std::shared_ptr<PlayerFishClass> koi;
    std::shared_ptr<TestPrey> prey = scene::make<TestPrey>();
    double tick = 0;
};

TEST_F(Koi, CruisesLungesArrivesAndGlides)
{
    pond.tap = {0, -2000};
    Swim(1);
    EXPECT_NEAR(koi->Speed(), 52, 1);
    const allocations::AllocationCounter allocations;
    Swim(2);
    EXPECT_EQ(allocations.count(), 0);
    // Full speed is 80 plus 7.5 for each point of speed: 80 + 7.5 * 6 = 125.
    EXPECT_EQ(koi->Speed(), 125);

    pond.tap = koi->Position() + Vector2{0, -74};
    Swim(0.1, prey.get());
    EXPECT_NEAR(koi->Speed(), 125 + 52.5, 1e-6);
    // One frame without prey takes the whole gain of the lunge away at once.
    Swim(FRAME);
    EXPECT_EQ(koi->Speed(), 125);

    Swim(0.5);
    EXPECT_FALSE(pond.tap);
    const Vector2 before = koi->Position();
    const double speed = koi->Speed();
    // A frame of 5 seconds counts as 0.07 at most. The glide slows before it moves, by 1.2 * 0.07
    // = 8.4 percent, so the distance is speed * 0.916 * 0.07.
    koi->FrameUpdate(5, 0, false, {}, nullptr);
    EXPECT_NEAR(Vector2::Distance(koi->Position(), before), speed * (1 - 1.2 * 0.07) * 0.07, 1e-6);
    Swim(5);
    EXPECT_EQ(koi->Speed(), FishClass::MIN_SPEED);
}

TEST_F(Koi, IsStungByPlantsAndTurnedBackByTheRim)
{
    pond.tap = {0, -2000};
    Swim(3);
    // The same plant stings and hides, and its radius of 1000 keeps the koi among its leaves for
    // all of the next swim.
    pond.stinging = pond.hiding = {{koi->Position(), 1000}};
    Swim(2);
    EXPECT_EQ(koi->Speed(), 0.4 * 125);
    // Two seconds are 120 frames, and the koi is stung in each. Nothing is shaken off while it
    // carries no effect.
    EXPECT_EQ(pond.stings, 120);
    EXPECT_EQ(pond.shakes, 0);

    pond.stinging.clear();
    pond.tap.reset();
    // The rim closes in on a koi that has swum outwards for five seconds, and the next eight must
    // bring it back inside.
    pond.radius = 200;
    koi->Effects().AddEffect(std::make_shared<PreyAttributes>());
    // This look is dropped, so that the one at the end tells only of sounds made since.
    journey.look();
    Swim(8);
    EXPECT_LT(koi->Position().length(), 200);
    EXPECT_GT(pond.shakes, 0);
    EXPECT_EQ(journey.look()["sounds"].size(), 1);
}

TEST_F(Koi, EatsGrowsAndKeepsItsBoosts)
{
    EXPECT_TRUE(koi->CanEat(*prey, {25, 0}));
    // The reach of 25 is inclusive. While mating, even prey at no distance is refused.
    EXPECT_FALSE(koi->CanEat(*prey, {25.01, 0}));
    pond.mating = true;
    EXPECT_FALSE(koi->CanEat(*prey, {}));

    koi->Boost(GeneticsClass::eSpeed, 5, 1);
    // A second boost of the same kind lengthens the first without adding its points: 6 + 5 = 11
    // points of speed, now for 3 seconds instead of 1.
    koi->Boost(GeneticsClass::eSpeed, 7, 3);
    koi->Boost(GeneticsClass::eAgility, 7, 1);
    // The three children are the koi and one glow for each kind of boost, so the repeated speed
    // boost adds none.
    EXPECT_EQ(pond.world->childCount(), 3);
    EXPECT_DOUBLE_EQ(koi->EffectiveMaxSpeed(), 80 + 7.5 * 11);
    EXPECT_DOUBLE_EQ(koi->EffectiveMaxTurnSpeed(), 4.8);
    EXPECT_DOUBLE_EQ(koi->EffectiveLungeRange(), 110);

    record->StartNewSession();
    // Eating gains a level here and completes this session, so it is held on to before the meal in
    // order to be examined afterwards.
    const auto firstSession = record->Session();
    record->listen(GeneticsClass::EVENT_LEVEL_GAINED, *koi, &PlayerFishClass::LevelUp);
    koi->Eat(*prey);
    EXPECT_THAT(firstSession->SVR_food(), testing::ElementsAre(FoodClass{3, 1}));
    EXPECT_TRUE(firstSession->IsCompleted());
    EXPECT_DOUBLE_EQ(koi->Scale(), 1.065);

    Swim(2);
    EXPECT_TRUE(koi->SpeedGlowing());
    EXPECT_FALSE(koi->AgilityGlowing());
    // The glows are the pond's children and not the koi's own, so disposing of the koi has to take
    // them out as well.
    koi->dispose();
    EXPECT_EQ(pond.world->childCount(), 0);
}

TEST_F(Koi, WithoutItsSkinIsReportedAndShownAsASilhouette)
{
    const auto show = [](std::shared_ptr<GeneticsClass> genetics) {
        const auto shown = scene::make<FishClass>();
        shown->InitialiseFromGenetics(std::move(genetics));
        shown->setPosition(40, 40);
        shown->advanceTime(FRAME);
        scene::RenderTexture picture({220, 80});
        picture.draw(*shown);
        // The fish stands at (40, 40), which puts this pixel ten units along its body.
        return picture.readBack().pixel(50, 40);
    };
    const host::Pixel silhouette = host::Pixel::of({FishClass::SILHOUETTE_COLOUR});
    EXPECT_EQ(show(nullptr), silhouette);
    EXPECT_NE(show(record), silhouette);
    // Neither a koi without genetics nor one with its skin loaded is an error; only a skin that
    // cannot be found is reported, below.
    EXPECT_THAT(journey.silentErrors(), testing::IsEmpty());

    AssetManagerClass::Obj->removeObject(record->SkinPattern());
    EXPECT_EQ(show(record), silhouette);
    EXPECT_EQ(journey.silentErrors().size(), 1);
}

TEST_F(Koi, ADragonOutlivesALostContextAndCanBeShared)
{
    using Creator = DragonSkinTextureCreator;
    AssetManagerClass& assets = *AssetManagerClass::Obj;
    const std::vector<std::string> names{Creator::PatternName(7), Creator::OVERLAY_NAME, Creator::MASK_NAME};
    for (const std::string& name : names) {
        assets.getOnDemandTexture(name);
        assets.getOnDemandBitmap(name);
        // Both forms are awaited: the render texture is drawn from textures, while the shareable
        // picture is asked for by pattern number alone.
        journey.waitFor([&] { return assets.getTexture(name) && assets.hasBitmap(name); }, 5);
    }
    const auto dragon = Creator::createDragonRenderTexture(0xB62727, assets.getTexture(names[0]), 0xFFFFFF,
                                                           assets.getTexture(names[1]), assets.getTexture(names[2]));
    const host::Bitmap before = dragon->readBack();
    // Some clearly red pixel must exist first, or two blank pictures would pass as equal after the
    // context is lost.
    EXPECT_TRUE(std::ranges::any_of(before.pixels(), [](host::Pixel pixel) { return pixel.r > 2 * pixel.b; }));
    journey.device().loseContext();
    journey.wait(0.1);
    EXPECT_TRUE(dragon->readBack() == before);

    const host::Bitmap shared = Creator::GetShareableDragonBitmapData(7, 2, 0, false, true);
    // The shared picture is a square as wide as the dragon is high, plus a margin of a fifth of
    // its width.
    EXPECT_EQ(shared.width(), before.height() + before.width() / 5);
    EXPECT_EQ(shared.height(), shared.width());
    EXPECT_EQ(shared.pixel(0, 0), host::Pixel::of({0x1B437F}));
}

TEST(Skin, IsSpotsOnTheBaseUnderTheOverlayCutByTheMask)
{
    // The mask is one pixel narrower than the skin, and the last pixel expects to be left uncut
    // there.
    host::Bitmap pattern(5, 1), overlay(5, 1), mask(4, 1, {0xFF0000});
    pattern.setPixel(1, 0, {9, 9, 9, 255});
    overlay.setPixel(2, 0, {0, 51, 0, 51});
    mask.setPixel(3, 0, {51, 255, 255, 255});
    const host::Bitmap skin = ComposeSkin({0xFF0000, pattern, 0x0000FF, overlay}, mask, host::Channel::Red);
    // Colours are premultiplied. The overlay's alpha of 51 leaves 0.8 of the red, 204, and adds
    // its green of 51. A mask value of 51 in the red channel scales colour and alpha alike, giving
    // {51, 0, 0, 51}. The spot takes its alpha from the pattern and its colour from 0x0000FF,
    // ignoring the 9s.
    const host::Pixel expected[] = {
        {255, 0, 0, 255}, {0, 0, 255, 255}, {204, 51, 0, 255}, {51, 0, 0, 51}, {255, 0, 0, 255}};
    EXPECT_TRUE(std::ranges::equal(skin.pixels(), expected));
}

} // namespace
} // namespace tovan
