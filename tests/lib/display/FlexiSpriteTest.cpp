/*
 * Puts text fields, filters, flattened pictures and captured timelines on an offscreen stage and
 * compares the results with known values. The tests work on the fixture's sprite or add to its
 * stage. The size held in details and the loaded language both affect the fields, so the order of
 * the steps that set them matters.
 */
#include "lib/display/FlexiSprite.h"

#include "lib/display/FieldLoc.h"
#include "lib/display/RenderClipToFramesClass.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "support/OffscreenDevice.h"

#include <gtest/gtest.h>

namespace lib {
namespace {

struct FlexiSpriteTest : testing::Test, support::OffscreenDevice {
    std::shared_ptr<TextField> AddField(const char* name, const char* text)
    {
        auto field = sprite->addChild(scene::make<TextField>(core::Size{120, 30}, host::TextFormat{.size = 20}));
        field->setName(name);
        field->SetContent(text);
        return field;
    }

    services::Services services;
    DeviceDetailsClass details{DeviceDetailsClass::Host::OfCurrentDevice(), 570, 760};
    std::shared_ptr<scene::Stage> stage = scene::make<scene::Stage>();
    std::shared_ptr<FlexiSprite> sprite = stage->addChild(scene::make<FlexiSprite>());
};

TEST_F(FlexiSpriteTest, TheArrivingLanguageFillsIdFieldsAndFiltersScaleOnce)
{
    details.Resize(855, 1140);
    const auto message = AddField("IDS_BYE", "Bye");
    const auto title = AddField("title", "Title");
    message->SetFilters({{.blurX = 4, .blurY = 5, .distance = 3}});
    // The batch runs while no translation is loaded; the field named IDS_BYE gets its text later,
    // when Loc::Load() brings the language in.
    FieldLoc::Batch(*sprite);

    core::makePrivateFolder(home.path() / "lang");
    core::replaceFile(home.path() / "lang/Tovan_de.xml", R"(<xliff><file><body><trans-unit resname="IDS_BYE">
        <source>Auf Wiedersehen</source></trans-unit></body></file></xliff>)");
    const Loc german("de", home.path() / "Tovan");
    Loc::Load();
    sprite->FixFilters();

    EXPECT_EQ(message->shownText(), "Auf Wiedersehen");
    EXPECT_LE(message->TextSize().width, 120);
    EXPECT_GT(message->y(), 0);
    EXPECT_EQ(title->shownText(), "Title");
    // The size grew from 570 to 855, a factor of 1.5, and fractions are dropped: 5 becomes 7 and 3
    // becomes 4. Scaling twice would turn the 4 into 9.
    const ShadowFilter& filter = message->Filters().at(0);
    EXPECT_EQ(std::tuple(filter.blurX, filter.blurY, filter.distance), std::tuple(6, 7, 4));
}

TEST_F(FlexiSpriteTest, FittingStopsAtTheSmallestSizeAndAFudgeDoesNotAddUp)
{
    const auto field = AddField("count", "");
    // A fudge taken from the current size each time would end at 20 - 3 * 2 = 14 instead of 18.
    for (int fitting = 0; fitting < 3; ++fitting)
        FieldLoc::Fix(*field, {}, "{0:n} koi", {3}, {.fudge = 2});
    EXPECT_EQ(field->shownText(), "3 koi");
    EXPECT_EQ(field->Format().size, 18);

    FieldLoc::FitText(*field, std::string(500, 'W'));
    EXPECT_EQ(field->Format().size, FieldLoc::SMALLEST_FONT_SIZE);
}

TEST_F(FlexiSpriteTest, FlatteningLeavesThePictureAsItWas)
{
    sprite->setPosition(10, 20);
    sprite->setScale(2);
    // The quads sit at y 8, 16 and 24 and are 10 high, so neighbours overlap and a changed
    // stacking order would show in the picture.
    for (const scene::Colour colour : {0xFF0000, 0x00FF00, 0x0000FF})
        sprite->addChild(scene::make<scene::Quad>(30, 10, colour))->setY(8.0 * sprite->childCount());
    const auto live = sprite->childAt(2);
    live->setName("live");
    const host::Bitmap before = stage->takePicture();

    sprite->FlattenStaticChildren();
    // The named child stays separate, while the two unnamed quads are merged into the background
    // below it.
    EXPECT_EQ(sprite->children(), (scene::Sprite::Children{sprite->Background(), live}));
    EXPECT_TRUE(stage->takePicture() == before);

    sprite->SetFacadeWithCache(sprite->RenderSelfToBitmap());
    EXPECT_EQ(sprite->childCount(), 1);
    EXPECT_TRUE(stage->takePicture() == before);
    sprite->SetFacadeWithCache(nullptr);
    EXPECT_EQ(sprite->childAt(1), live);
}

TEST_F(FlexiSpriteTest, ACaptureTakesAFrameATickForTheLongestTimeline)
{
    const auto outer = stage->addChild(scene::make<TimelineClip>(std::vector<TimelineClip::Frame>(3)));
    std::vector<TimelineClip::Frame> frames(5, {[](TimelineClip& clip) { clip.setX(10.0 * clip.CurrentFrame()); }});
    frames[3].label = "late";
    outer->addChild(scene::make<TimelineClip>(frames))->addChild(scene::make<scene::Quad>(4, 6));

    std::vector<TextureItem> items;
    RenderClipToFramesClass renderer;
    renderer.PrepareFrameCapture(outer, "Flame", {*outer, [&](auto& capture) { items = capture.items; }});
    // Tick 12 comes twice. These six calls must not finish the capture; the seventh below does,
    // with the five frames of the longer, inner timeline.
    for (const int tick : {0, 12, 12, 13, -1, -1})
        renderer.FrameUpdate(tick);
    EXPECT_TRUE(items.empty());
    renderer.FrameUpdate();

    ASSERT_EQ(items.size(), 5U);
    const TextureItem& fourth = items[3];
    EXPECT_EQ(fourth.textureName + " " + fourth.frameName, "Flame_00004 late");
    // The quad moves 10 a frame, so the capture spans 4 * 10 + 4 = 44, and the fourth picture
    // starts 3 * 10 = 30 from its left edge, stored as -30.
    EXPECT_EQ(std::tuple(fourth.frameX, fourth.frameWidth), std::tuple(-30, 44));
    EXPECT_EQ(fourth.graphic, host::Bitmap(4, 6, {0xFFFFFF}));
}

} // namespace
} // namespace lib
