/*
 * Bakes a small tree of art in a temporary checkout and inspects the files that come out. The
 * fixture writes the sources; a test then bakes, changes sources or results, and bakes again. The
 * number that a bake returns shows how much was done afresh, and hashes of folders show whether
 * the results are the same. What one bake leaves on disk decides what the next has to do, so the
 * steps of a test can't be reordered freely.
 */
#include "bake/engine/Oven.h"

#include "bake/engine/ArtFolders.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string square(const std::string& fill, int side = 6)
{
    const std::string size = " width='" + std::to_string(side) + "' height='" + std::to_string(side) + "'";
    return "<svg" + size + "><rect" + size + " fill='" + fill + "'/></svg>";
}

// A gradient with a single stop paints one plain colour. Since it stands in a file of its own, a
// test can recolour the pictures that use it without touching them.
std::string sharedPaint(const std::string& colour)
{
    return "<svg><linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient></svg>";
}

class OvenTest : public testing::Test {
protected:
    OvenTest()
    {
        write("defs/paints.svg", sharedPaint("#00f"));
        write("pond/bake.json", R"({"atlas": "pond"})");
        write("pond/Red.svg", square("#f00"));
        // One file that gives two pictures, named by the inner ids. Blue inherits the shared paint
        // from the outer element, while Veil sets a fill of its own.
        write("pond/family.svg", "<svg width='4' height='8' fill='url(#paint)'>"
                                 "<svg id='Blue'><rect width='4' height='8'/></svg>"
                                 "<svg id='Veil'><rect width='4' height='8' fill='#fff' opacity='.2'/></svg></svg>");
        write("pond/Newt/skeleton.json", "{}");
        write("pond/Newt/Assets/tail.svg", square("#0f0", 10));
        write("pond/Newt/head.svg", square("#ff0"));
        write("loose/bake.json", R"({"folder": "bitmaps"})");
        write("loose/Floor.svg", square("#888"));
    }

    void write(const std::string& file, const std::string& text) { writeFile(root / "art" / file, text); }
    core::Value json(const std::string& file) { return core::parseJson(core::readFile(root / "assets" / file)); }

    // Plan and oven are made anew on each call from the present root, so a test may edit the tree,
    // or point root at another checkout, between two calls. An empty `only` sets no limit.
    std::size_t bake(unsigned threads = 2, std::vector<std::string> only = {})
    {
        Plan plan(root);
        plan.beginTopic("files");
        planArtFolders(plan);
        return Oven({.assets = root / "assets", .threads = threads, .only = std::move(only)}).bake(plan);
    }

    // The margin widens the cut on all four sides. A name that is not in the description gives an
    // empty image, so the comparison in the test fails.
    static Image cut(const Image& image, const core::Value& description, const std::string& name, int margin = 0)
    {
        for (const core::Value& region : description["SubTexture"].items()) {
            if (region["name"].toText() == name)
                return image.cropped(region["x"].toInt() - margin, region["y"].toInt() - margin,
                                     region["width"].toInt() + 2 * margin, region["height"].toInt() + 2 * margin);
        }
        return {};
    }

    Image fromAtlas(const std::string& name, int margin = 0)
    {
        return cut(Image::load(root / "assets/textures/2x/pond.png"), json("textures/2x/pond.atlas"), name, margin);
    }

    core::TemporaryFolder folder;
    core::Path root = folder.path() / "checkout";
};

TEST_F(OvenTest, PacksPicturesWithStraightAlphaAndExtrudedEdges)
{
    bake();
    // Red is 6 units wide and so 12 pixels at 2x; with 4 more on each side the cut is 20 pixels,
    // and the margin must be as red as the picture.
    EXPECT_EQ(fromAtlas("Red", 4), Image(20, 20, Colour::hex(0xFF0000)));
    EXPECT_EQ(fromAtlas("Blue"), Image(8, 16, Colour::hex(0x0000FF)));
    // The colour stays pure white beside an alpha of 0.2. Multiplied by its alpha it would be a
    // dark grey.
    EXPECT_EQ(fromAtlas("Veil"), Image(8, 16, Colour::hex(0xFFFFFF, 0.2)));
    // Cut twice: the pond's atlas holds the Newt's own atlas as one region, whose description
    // names pictures by their path within the Newt's folder.
    EXPECT_EQ(cut(fromAtlas("Newt"), json("textures/2x/NewtAtlas.json"), "Assets/tail"),
              Image(20, 20, Colour::hex(0x00FF00)));
    EXPECT_TRUE(json("skeletons/NewtSkeleton.json").isMap());
    EXPECT_EQ(Image::load(root / "assets/bitmaps/1x/Floor.png").width(), 6);
}

TEST_F(OvenTest, GivesTheSameBytesOnAnyNumberOfThreads)
{
    bake(1);
    const std::string first = hashOfFolder(root / "assets");
    // Without this the second bake would find its results in place, and the hashes would agree
    // without any work on four threads.
    remove_all(root / "assets");
    bake(4);
    EXPECT_EQ(hashOfFolder(root / "assets"), first);
}

TEST_F(OvenTest, BakesOnlyWhatChangedEvenInAnotherCheckout)
{
    bake();
    copy(root, folder.path() / "other", std::filesystem::copy_options::recursive);
    // From here on write(), json() and bake() act on the copy, where the first bake's results must
    // still count as fresh.
    root = folder.path() / "other";
    writeFile(root / "tools/bake/sound/Koto.cpp", "another topic's code");
    EXPECT_EQ(bake(), 0);

    remove(root / "assets/bitmaps/2x/Floor.png");
    EXPECT_EQ(bake(), 1);

    write("defs/paints.svg", sharedPaint("#0ff"));
    // The changed paint is used in the pond alone, so a bake limited to the loose art has nothing
    // to do and leaves the pond's work for the next call.
    EXPECT_EQ(bake(2, {"loose"}), 0);
    EXPECT_EQ(bake(), 4) << "the family's two pictures and the atlas at two scales";
    EXPECT_EQ(fromAtlas("Blue"), Image(8, 16, Colour::hex(0x00FFFF)));

    // The topic's code counts as a source of its results, so they are baked again though no
    // picture has changed.
    writeFile(root / "tools/bake/files/FilesTopic.cpp", "this topic's code");
    EXPECT_EQ(bake(), 8);
}

TEST_F(OvenTest, RemovesWhatIsNoLongerMadeAndKeepsWhatMoved)
{
    bake();
    remove(root / "art/loose/Floor.svg");
    remove(root / "art/pond/family.svg");
    rename(root / "art/pond/Red.svg", root / "art/loose/Red.svg");
    // The folder's name is not the atlas's name, which comes from bake.json, so the results keep
    // their places. Red has to move out first, while its old path still exists.
    rename(root / "art/pond", root / "art/lake");
    bake();
    EXPECT_FALSE(exists(root / "assets/bitmaps/1x/Floor.png"));
    EXPECT_TRUE(exists(root / "assets/bitmaps/1x/Red.png"));
    EXPECT_EQ(json("textures/1x/pond.atlas")["SubTexture"].size(), 1);
    EXPECT_TRUE(exists(root / "assets/skeletons/NewtSkeleton.json"));
}

TEST_F(OvenTest, NamesABrokenSourceUntilItIsMended)
{
    bake();
    const std::string sound = hashOfFolder(root / "assets/textures");
    // Each case is a file to add and its broken text. The file's own path is what the error must
    // contain, also where the fault is a clash with another picture, as for the second Red.
    const std::pair<std::string, std::string> cases[] = {
        {"pond/Cut.svg", "<svg width='4' height='4'><rect></svg>"},
        {"pond/Sizeless.svg", "<svg/>"},
        {"pond/Dangling.svg", square("url(#nothing)")},
        {"pond/twin/Red.svg", square("#000")},
        {"pond/Eel/skeleton.json", "{"},
        {"pond/deep/bake.json", R"({"atlass": "pond"})"},
    };
    for (const auto& [file, text] : cases) {
        write(file, text);
        // The second attempt shows that a failed bake is not remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT([this] { bake(); }, ThrowsMessage<std::exception>(HasSubstr(file)));
        remove(root / "art" / file);
        bake();
        EXPECT_EQ(hashOfFolder(root / "assets/textures"), sound) << file;
    }
}

} // namespace
} // namespace bake
