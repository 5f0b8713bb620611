/*
 * Fills a temporary folder with small files, loads it through Assets and checks what can then be
 * fetched by name. Loading goes on during the stage's steps, so load() queues the folder, starts
 * the work and steps the stage until it is done. Progress fractions and LOAD_FAILED events are
 * collected in order and compared as lists. Two tests also drop the graphics context, before or
 * after a picture is put on the stage.
 */
#include "platform/scene/Assets.h"

#include "platform/host/ImageFile.h"
#include "platform/scene/Image.h"
#include "support/OffscreenStage.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

using testing::HasSubstr;

struct AssetsTest : testing::Test, support::OffscreenStage {
    void write(const std::string& name, std::string_view content) { core::replaceFile(folder.path() / name, content); }

    void load(Assets::Pictures pictures = Assets::Pictures::AsTextures)
    {
        assets.enqueue(folder.path(), pictures);
        assets.load({assets, [this](double fraction) { progress.push_back(fraction); }}, 2);
        // Nothing may be reported from inside load() itself; progress comes with the steps that
        // follow.
        EXPECT_TRUE(progress.empty());
        step(10);
    }

    static std::string twoColours()
    {
        // The left 8 by 8 pixels are red and the right ones blue, so a probe tells which part of
        // the sheet was drawn.
        host::Bitmap bitmap(16, 8, {0xFF0000});
        bitmap.copyPixels(host::Bitmap(8, 8, {0x0000FF}), 8, 0);
        return host::encodePng(bitmap);
    }

    core::TemporaryFolder folder;
    // Two pixels to a unit: the 16 by 8 sheet measures 8 by 4 on the stage.
    Assets assets{2};
    std::vector<double> progress;
};

TEST_F(AssetsTest, ServesAFolderByNameAndReloadsItAfterALostContext)
{
    write("sheet.png", twoColours());
    // Eye_B is listed first on purpose: textures() must sort without regard to case, whereas plain
    // byte order would put B before a.
    write("sheet.atlas", R"({"SubTexture": [{"name": "Eye_B", "x": 8, "y": 0, "width": 8, "height": 8},
                                            {"name": "Eye_a", "x": 0, "y": 0, "width": 8, "height": 4}]})");
    write("Tuning.json", R"({"speed": 3})");
    write("Trail.xml", R"(<particles max="7"><direction value="180"/></particles>)");
    load();

    EXPECT_THAT(progress, testing::ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_THAT(assets.textures("Eye"), testing::ElementsAre(assets.texture("Eye_a"), assets.texture("Eye_B")));
    // 8 by 4 pixels at scale 2.
    EXPECT_EQ(assets.texture("Eye_a")->size(), (core::Size{4, 2}));
    EXPECT_EQ(assets.texture("Nose"), nullptr);
    EXPECT_EQ((*assets.data("Tuning"))["speed"].toInt(), 3);
    // The file gives degrees and the parsed value is in radians, so 180 becomes pi.
    EXPECT_NEAR(assets.particles("Trail")->direction.value, 3.1416, 1e-4);

    bool restored = false;
    assets.listen(Assets::TEXTURES_RESTORED, assets, [&] { restored = true; });
    show<Image>(assets.texture("Eye_B"));
    device.loseContext();
    EXPECT_TRUE(restored);
    EXPECT_TRUE(support::hasColour(stage->takePicture(), 2, 2, 0x0000FF));
}

TEST_F(AssetsTest, APictureFirstDrawnAfterALostContextStillShows)
{
    write("sheet.png", twoColours());
    load();
    device.loseContext();
    // The picture has not been drawn when the context goes, so its upload must still work
    // afterwards. At scale 2 the colours meet at x = 4, between the two probes.
    show<Image>(assets.texture("sheet"));
    const host::Bitmap picture = stage->takePicture();
    EXPECT_TRUE(support::hasColour(picture, 1, 1, 0xFF0000));
    EXPECT_TRUE(support::hasColour(picture, 6, 1, 0x0000FF));
}

TEST_F(AssetsTest, BitmapsTakeMemoryOnlyWhileTheyAreHeld)
{
    write("Skin.png", twoColours());
    load(Assets::Pictures::AsBitmaps);

    EXPECT_EQ(assets.texture("Skin"), nullptr);
    auto skin = assets.bitmap("Skin");
    EXPECT_TRUE(support::hasColour(*skin, 12, 4, 0x0000FF));
    // While someone holds the bitmap, asking again gives the same object. The count of 1 then
    // shows that the store keeps no owning pointer, so the memory goes with the last holder.
    EXPECT_EQ(assets.bitmap("Skin"), skin);
    EXPECT_EQ(skin.use_count(), 1);
}

TEST_F(AssetsTest, NamesEachDamagedFileAndGoesOn)
{
    // The map is sorted by name, which is also the order in which the errors must arrive. Each
    // entry fails in its own way: cut short, malformed, not a number, or, in the atlas, a region
    // reaching 9 + 8 = 17 in a sheet 16 wide.
    const std::map<std::string, std::string> damaged{
        {"a.png", twoColours().substr(0, 50)},
        {"b.ogg", "OggS and nothing more"},
        {"c.json", "{\"open\": "},
        {"d.xml", "<particles><life"},
        {"e.xml", "<particles><life value='long'/></particles>"},
        {"f.atlas", R"({"SubTexture": [{"name": "Over", "x": 9, "y": 0, "width": 8, "height": 8}]})"},
    };
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [name, content] : damaged) {
        write(name, content);
        expected.push_back(HasSubstr(name));
    }
    // The atlas needs a sound sheet of the same name, so that only its region is at fault.
    write("f.png", twoColours());
    write("good.png", twoColours());
    std::vector<std::string> errors;
    assets.listen(Assets::LOAD_FAILED, assets,
                  [&](core::Event& event) { errors.push_back(event.data<std::string>()); });
    load();

    EXPECT_THAT(errors, testing::ElementsAreArray(expected));
    // Failed files count as finished too, or progress would never reach 1.
    EXPECT_EQ(progress.back(), 1);
    EXPECT_NE(assets.texture("good"), nullptr);
    EXPECT_EQ(assets.texture("a"), nullptr);
}

TEST_F(AssetsTest, StartsTheLargestFilesFirstWhenAskedAndPassesOverWhatAnotherStoreBrings)
{
    // An unclosed brace makes each of these fail, and the failures reveal the loading order. By
    // name it would be small, large, middle; by size (1, 5001 and 51 bytes) it is large, middle,
    // small.
    write("a-small.json", "{");
    write("b-large.json", "{" + std::string(5000, ' '));
    write("c-middle.json", "{" + std::string(50, ' '));
    write("theme.png", twoColours());
    write("good.png", twoColours());
    std::vector<std::string> errors;
    assets.listen(Assets::LOAD_FAILED, assets,
                  [&](core::Event& event) { errors.push_back(event.data<std::string>()); });
    assets.enqueue(folder.path(), Assets::Pictures::AsTextures, {"theme"});
    assets.load({assets, [this](double fraction) { progress.push_back(fraction); }}, std::numeric_limits<int>::max(),
                Assets::Order::LargestFirst);
    step(2);

    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("large"), HasSubstr("middle"), HasSubstr("small")));
    // Five files are in the folder but progress moves in quarters: the excluded theme is not
    // counted.
    EXPECT_THAT(progress, testing::ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_NE(assets.texture("good"), nullptr);
    EXPECT_EQ(assets.texture("theme"), nullptr);
}

} // namespace
} // namespace scene
