/*
 * Measures baked pictures pixel by pixel against limits: koi patterns must differ, the body mask
 * must fit the mesh, the tail must be one solid fan, and the dragon's mask must cover a disc.
 * Nothing is baked here, so the assets have to exist before the tests run. Whole pictures come
 * through one loader, and the tail and its glow are cut from the pond's atlas by name. The tests
 * share no state.
 */
#include "bake/engine/Image.h"
#include "platform/core/Json.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <bitset>
#include <numbers>

namespace bake {
namespace {

Image baked(const std::string& file)
{
    return Image::load(core::Path(VESSA_ASSETS) / (file + ".png"));
}

TEST(KoiArtTest, NoTwoPatternsAreNearCopies)
{
    const Image mask = baked("bitmaps/1x/SkinMask");
    // One bit a pixel, row by row. The size is fixed when compiling, so a mask of more than 256 *
    // 80 = 20480 pixels would make set() throw.
    std::vector<std::bitset<256 * 80>> spots(100);
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const Image skin = baked(fmt::format("bitmaps/1x/Skin{:02}", index));
        // The loops below read the skin at the mask's coordinates, so a difference in size has to
        // end the test here.
        ASSERT_EQ(std::pair(skin.width(), skin.height()), std::pair(mask.width(), mask.height()));
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x)
                spots[index].set(y * mask.width() + x, mask.at(x, y).r > 0.5 && skin.at(x, y).a > 0.5);
        }
        EXPECT_GT(spots[index].count(), 500) << index << " hardly shows";
        for (std::size_t other = 0; other < index; ++other) {
            // Spots in both over spots in either. Two skins of 1000 spots that share 800 give 800
            // / 1200 = 0.67 and pass; sharing 900 gives 900 / 1100 = 0.82 and fails.
            const double overlap = 1.0 * (spots[index] & spots[other]).count() / (spots[index] | spots[other]).count();
            EXPECT_LT(overlap, 0.8) << other << " and " << index;
        }
    }
}

Image fromPondAtlas(const std::string& name)
{
    const core::Path atlas = core::Path(VESSA_ASSETS) / "textures/1x/pond.atlas";
    const core::Value regions = core::parseJson(core::readFile(atlas))["SubTexture"];
    for (const core::Value& region : regions.items()) {
        if (region["name"].toText() == name)
            return baked("textures/1x/pond")
                .cropped(region["x"].toInt(), region["y"].toInt(), region["width"].toInt(), region["height"].toInt());
    }
    throw std::runtime_error("The pond's atlas has no " + name);
}

/// Of the body mesh. Both are in vertebra spacings, x from the first joint.
double meshHalfWidth(double x)
{
    constexpr std::array RIBS = {2.15, 2.2, 2.2, 2.0, 1.74, 1.5, 1.24, 0.98, 0.74, 0.54, 0.36, 0.3};
    // Ahead of the first joint the body ends in an arc that reaches zero at x = -2.15. The max()
    // keeps a point still further ahead at 0 instead of the root of a negative number.
    if (x < 0)
        return std::sqrt(std::max(RIBS[0] * RIBS[0] - x * x, 0.0)) * std::cos(std::numbers::pi / 16);
    // Between two ribs the width runs straight: x = 4.5 gives 1.62, half way from 1.74 to 1.5.
    // From x = 11 on there is no next rib and at() throws, so callers must stop before it.
    return std::lerp(RIBS.at(static_cast<int>(x)), RIBS.at(static_cast<int>(x) + 1), x - std::floor(x));
}

TEST(KoiArtTest, TheOutlineFillsTheMeshAndIsNotCutByIt)
{
    const Image mask = baked("bitmaps/2x/SkinMask");
    for (int column = 0; column < mask.width(); ++column) {
        // From the centre of a pixel column to the mesh's x. The picture's left edge lies at about
        // -2.22, just ahead of the mesh, and its right edge at about 12.21.
        const double x = ((column + 0.5) / mask.width() - 0.005) * 1.02 * 14.15 - 2.15;
        if (x >= 11)
            break;
        int row = 0;
        // Searches from the top down to the middle at most, so in a mask of even height a column
        // without any body gives a half width of 0.
        while (row < mask.height() / 2 && mask.at(column, row).r < 0.5)
            ++row;
        const double halfWidth = (0.5 - 1.0 * row / mask.height()) * 2.2 / 0.49;
        EXPECT_LE(halfWidth, meshHalfWidth(x) + 0.01) << "at " << x;
        EXPECT_GE(halfWidth, x > 0 ? 0.75 * meshHalfWidth(x) : 0) << "at " << x;
    }
}

/// The game squeezes the tail sideways to the bend of the last joint, 0.03 to 0.32 as koi swim and turn, whatever the
/// koi's size, and stretches its length by 0.3 times the koi's scale, 1.575 when grown.
TEST(KoiArtTest, TheTailIsASolidFanThatFoldsAndSpreadsAsARealTailDoes)
{
    const Image tail = fromPondAtlas("TailClass");
    const Image glow = fromPondAtlas("TailGlow");
    EXPECT_EQ(std::pair(glow.width(), glow.height()), std::pair(static_cast<int>(std::lround(1.6 * tail.width())),
                                                                static_cast<int>(std::lround(1.6 * tail.height()))));

    // A row without ink gives the pair (width, -1), whose span last - first + 1 is negative and so
    // fails the check for narrowing in the upper part.
    const auto inkAcross = [&](int row) {
        int first = tail.width();
        int last = -1;
        for (int x = 0; x < tail.width(); ++x) {
            if (tail.at(x, row).a > 0.1) {
                first = std::min(first, x);
                last = x;
            }
        }
        return std::pair(first, last);
    };
    const int joint = static_cast<int>(0.05 * tail.height());
    int widest = 0;
    int previous = 0;
    for (int row = joint; row < 0.85 * tail.height(); ++row) {
        const auto [first, last] = inkAcross(row);
        const int width = last - first + 1;
        EXPECT_TRUE(row > 0.6 * tail.height() || width >= previous) << "narrows at row " << row;
        previous = width;
        widest = std::max(widest, width);
        // Below where it fades in over the body, and inside its smoothed edge.
        for (int x = first + 2; row > 2 * joint && x <= last - 2; ++x)
            ASSERT_GT(tail.at(x, row).a, 0.4) << "a gap at " << x << ", " << row;
    }
    const auto [first, last] = inkAcross(joint);
    EXPECT_LT(last - first + 1, widest / 2) << "the root is as wide as the fan";

    const double grownLength = 0.3 * 1.575 * tail.height();
    // With the next check this holds the fan's widest row between about 1.42 and 1.77 times the
    // picture's height: 0.3 * 0.4725 / 0.1 and 1.2 * 0.4725 / 0.32.
    EXPECT_GE(0.1 * widest, 0.3 * grownLength) << "a stick when straight";
    EXPECT_LE(0.32 * widest, 1.2 * grownLength) << "wider than a tail when bent";
}

TEST(KoiArtTest, TheDragonCoversTheDiscThatSharePicturesMakeOpaque)
{
    const Image mask = baked("texturesOnDemand/1x/dragonSkinMask");
    for (int y = -33; y < 33; ++y) {
        for (int x = -33; x < 33; ++x) {
            // Measured from pixel centres, so the 66 by 66 pixels lie evenly around the disc's
            // middle, the corner at (119, 324).
            const bool isInDisc = std::hypot(x + 0.5, y + 0.5) < 33;
            ASSERT_TRUE(!isInDisc || mask.at(119 + x, 324 + y).a > 0.98) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace bake
