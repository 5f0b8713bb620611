/*
 * Sheets are planned here that show koi and dragons assembled from their separate pictures. A
 * `Look` picks the pattern and two colours, `koiSkin` and `dragon` stack base, spots and overlay,
 * and `koi` adds fins, tail and eyes around the skin. `planSheets` chooses the looks and hands
 * each list with a drawing function to `planSheet`. The pictures are loaded inside the sheet
 * callbacks, from the assets path given to them, so they must exist by the time a callback runs.
 */
#include "bake/koi/KoiSheets.h"

#include "bake/engine/ContactSheet.h"
#include "bake/koi/KoiSkin.h"
#include "bake/koi/Pattern.h"

#include <fmt/core.h>

#include <numbers>

namespace bake::koi {
namespace {

using core::Matrix;

constexpr Colour WATER = Colour::hex(0x5897AA);
// The order matters: looks refer to these colours by index, and `NAMES` in `planTailSheet` labels
// them in the same order.
constexpr std::array BASE_COLOURS = {0xE6E6E6, 0xF2D335, 0xB62727, 0x111111};
constexpr std::array SPOT_COLOURS = {0xFFFFFF, 0xC48100, 0xE74530, 0x333333, 0xD823B2, 0x62BAA1, 0x306316, 0x76A0CA};

// `base` and `spot` are unchecked indices into the colour tables, so they must stay within 0 to 3
// and 0 to 7. `pattern` is the number in the picture's name, padded to two digits, as in "Skin07".
struct Look {
    int pattern;
    int base;
    int spot;
};

/// Colour pairs in which a pattern is easy to judge, taken in turn.
Look showcase(int pattern)
{
    constexpr std::array<std::pair<int, int>, 9> PAIRS{
        {{0, 2}, {3, 1}, {2, 0}, {0, 2}, {1, 3}, {0, 7}, {3, 5}, {0, 4}, {3, 2}}};
    // The pairs repeat every nine patterns: pattern 11 takes entry 2, a red base with white spots.
    // The pattern must not be negative.
    const auto [base, spot] = PAIRS[pattern % PAIRS.size()];
    return {pattern, base, spot};
}

Image loadAt(const core::Path& assets, const Destination& destination, const std::string& name, int pixels = 2)
{
    return Image::load(assets / destination.fileOf(name, pixels));
}

// The overlay goes on after the spots so that its scales and shading show on them too. The mask
// comes last and cuts all the layers at once, because the base fills the whole rectangle and the
// overlay also has some white outside the body.
Image koiSkin(const core::Path& assets, Look look, int pixels = 2)
{
    const auto load = [&](const std::string& name) {
        return loadAt(assets, Destination::folder("bitmaps"), name, pixels);
    };
    const Image mask = load("SkinMask");
    Image skin(mask.width(), mask.height(), Colour::hex(BASE_COLOURS[look.base]));
    skin.paint(load(fmt::format("Skin{:02}", look.pattern)), {}, Colour::hex(SPOT_COLOURS[look.spot]));
    skin.paint(load("SkinOverlay"), {});
    // The mask's shape is in its brightness, white inside and black outside, so its red channel
    // serves as the share of alpha to keep.
    return Image::shaded(mask.width(), mask.height(), 1,
                         [&](Point pixel) { return skin.sample(pixel).faded(mask.sample(pixel).r); });
}

/// How a straight koi is drawn. The body's scale is the game's, 1.5 times the level's size factor, which is 1.05 when
/// grown; the tail's width is its x scale, which the game takes from the bend of the last joint.
struct Pose {
    double tailWidth = 0.22;
    double bodyScale = 1.575;
    int pixels = 2;
    bool isGlowing = false;
    /// In units; the spine runs along the middle.
    int width = 245;
    int height = 124;
};

// Parts are painted from the bottom up: the fins go under the skin, and the tail and eyes over it.
// Positions are counted in joint spacings from the first joint, which is the origin until
// `toCanvas` moves it.
Image koi(const core::Path& assets, Look look, const Pose& pose = {})
{
    constexpr double QUARTER_TURN = std::numbers::pi / 2;
    // At the default body scale this is 100 * 1.575 / 12 = 13.125 units, which puts the tail's
    // joint 11 * 13.125 = 144.4 units behind the first.
    const double spacing = 100 * pose.bodyScale / 12;
    const double scale = pose.pixels;
    // The shift is in units and so has to come before the scaling. At 2x the first joint lands on
    // pixel (62, 124).
    const Matrix toCanvas = Matrix::translation(31, pose.height / 2.0).then(Matrix::scaling(scale, scale));
    const Colour base = Colour::hex(BASE_COLOURS[look.base]);
    Image canvas(pose.width * pose.pixels, pose.height * pose.pixels);

    // The pivot is in shares of the part's size.
    const auto place = [&](const char* name, const char* glow, Point pivot, const Matrix& placing, Colour tint) {
        const Image part = loadAt(assets, Destination::atlas("pond"), name, pose.pixels);
        // The pivot is moved to the origin first, so that the part scales and turns about it.
        // Dividing by the pixel scale then makes a part equally large in units at 1x and 2x.
        const auto from = [&](Point corner) {
            return Matrix::translation(-corner.x * part.width(), -corner.y * part.height())
                .then(Matrix::scaling(1 / scale, 1 / scale))
                .then(placing)
                .then(toCanvas);
        };
        canvas.paint(part, from(pivot), tint);
        // The glow is placed by the size of the part it belongs to, not its own, and its corner
        // lies 0.3 of that size further up and left in the part's frame. It is painted untinted.
        if (glow && pose.isGlowing)
            canvas.paint(loadAt(assets, Destination::atlas("pond"), glow, pose.pixels), from(pivot + Point{0.3, 0.3}));
    };
    // Scaling comes before the turn, so `scaleX` acts along the part's own width, whichever way it
    // ends up pointing.
    const auto placed = [&](double scaleX, double scaleY, double angle, Point joint) {
        return Matrix::scaling(scaleX, scaleY)
            .then(Matrix::rotation(angle))
            .then(Matrix::translation(joint.x * spacing, joint.y * spacing));
    };

    // One picture serves both fins. For side -1 the negative x scale mirrors it, and the splay and
    // the offset from the spine change sign with it.
    for (const double side : {1, -1}) {
        const Matrix fin =
            placed(side * 0.24 * pose.bodyScale, 0.28 * pose.bodyScale, side * 0.17 - QUARTER_TURN, {1, -2 * side});
        place("FinSprite", "FinGlow", {0.1, 0}, fin, base.faded(0.8));
    }
    const Image skin = koiSkin(assets, look, pose.pixels);
    // The inverse brings the picture's pixels back to skin space, whatever its scale. The first
    // joint then moves to the origin, and the 10 between joints is stretched to `spacing`, by
    // 1.3125 at the default body scale.
    canvas.paint(skin, skinToPixels(skin)
                           .inverted()
                           .then(Matrix::translation(-FIRST_JOINT_X, 0))
                           .then(Matrix::scaling(spacing / JOINT_GAP, spacing / JOINT_GAP))
                           .then(toCanvas));
    place("TailClass", "TailGlow", {0.5, 0.05}, placed(pose.tailWidth, 0.3 * pose.bodyScale, -QUARTER_TURN, {11, 0}),
          base);
    // A pivot beyond 1 lies outside the picture, so the eyes land ahead of the first joint,
    // towards the snout.
    place("EyeSprite2", nullptr, {1.6, 0.5}, placed(pose.bodyScale / 1.5, pose.bodyScale / 1.5, 0, {}), WHITE);
    return canvas;
}

// Unlike the koi's, this mask carries its shape in its alpha, so tinting it gives the base layer
// directly and nothing is cut out afterwards.
Image dragon(const core::Path& assets, Look look)
{
    const auto load = [&](const std::string& name) {
        return loadAt(assets, Destination::folder("texturesOnDemand"), "dragonSkin" + name);
    };
    const Image mask = load("Mask");
    Image canvas(mask.width(), mask.height());
    canvas.paint(mask, {}, Colour::hex(BASE_COLOURS[look.base]));
    canvas.paint(load(fmt::format("{:02}", look.pattern)), {}, Colour::hex(SPOT_COLOURS[look.spot]));
    canvas.paint(load("Overlay"), {});
    return canvas;
}

void planSheet(Plan& plan, const std::string& name, const std::vector<Look>& looks,
               const std::function<Image(const core::Path&, Look)>& draw)
{
    // The callback holds copies of the looks and the drawing function, since the caller's lists
    // are locals that end with `planSheets`.
    plan.addSheet("koi/" + name, [=](const core::Path& assets) {
        ContactSheet sheet(WATER, 2040);
        for (const Look& look : looks)
            sheet.add(fmt::format("{:02} {}/{}", look.pattern, look.base, look.spot), draw(assets, look));
        return sheet.render();
    });
}

/// The tail at the widths that the bend gives it, from nearly straight to a quarter turn, on koi of each base colour,
/// on a small one and with its glow, at one scale. Koi swim mostly between 0.03 and 0.3.
void planTailSheet(Plan& plan, const std::string& name, int pixels)
{
    plan.addSheet("koi/" + name, [=](const core::Path& assets) {
        constexpr std::array WIDTHS = {0.03, 0.1, 0.2, 0.5, 1.0};
        constexpr std::array NAMES = {"white", "yellow", "red", "black"};
        constexpr double GROWN = 1.575;
        constexpr double HATCHED = 0.81;
        // The tail is loaded only to be measured. At 1x a pixel is a unit, and the turned tail
        // spreads its width down the canvas, so the widest case, at scale 1.0, needs this height
        // plus a margin.
        const Image tail = loadAt(assets, Destination::atlas("pond"), "TailClass", 1);
        const int height = std::max(124, tail.width() + 16);
        struct Row {
            Look look;
            double bodyScale = GROWN;
            bool isGlowing = false;
        };
        const std::array<Row, 6> rows{
            {{{0, 0, 2}}, {{3, 1, 3}}, {{12, 2, 0}}, {{20, 3, 2}}, {{0, 0, 2}, HATCHED}, {{0, 0, 2}, GROWN, true}}};
        constexpr int WIDTH = 260;
        // Wide enough for one row of five widths, with 8 pixels for each picture and 8 over: 2648
        // at 2x.
        ContactSheet sheet(WATER, static_cast<int>(WIDTHS.size()) * (WIDTH * pixels + 8) + 8);
        for (const Row& row : rows) {
            for (const double width : WIDTHS) {
                const std::string label =
                    fmt::format("{}{}{} koi, tail at {}, {}x", row.bodyScale == GROWN ? "" : "small ",
                                row.isGlowing ? "glowing " : "", NAMES[row.look.base], width, pixels);
                sheet.add(label, koi(assets, row.look,
                                     {.tailWidth = width,
                                      .bodyScale = row.bodyScale,
                                      .pixels = pixels,
                                      .isGlowing = row.isGlowing,
                                      .width = WIDTH,
                                      .height = height}));
            }
        }
        return sheet.render();
    });
}

void planTailSheets(Plan& plan)
{
    planTailSheet(plan, "tails", 2);
    planTailSheet(plan, "tails-1x", 1);
}

} // namespace

void planSheets(Plan& plan)
{
    // The slices below reach up to pattern 78, so `PATTERN_COUNT` must not be lower than that.
    std::vector<Look> patterns;
    patterns.reserve(PATTERN_COUNT);
    for (int pattern = 0; pattern < PATTERN_COUNT; ++pattern)
        patterns.push_back(showcase(pattern));
    constexpr int PAIRS = 32;
    std::vector<Look> colours;
    colours.reserve(PAIRS);
    // Each of the 32 pairs of 4 bases and 8 spots comes up once, while the pattern changes along
    // with them: pair 21 is pattern 4, base 2, spot 5.
    for (int pair = 0; pair < PAIRS; ++pair)
        colours.push_back({pair % 17, pair / 8, pair % 8});
    const std::vector<Look> few{{0, 0, 2}, {68, 3, 7}};

    const auto smallKoi = [](const core::Path& assets, Look look) { return koi(assets, look).halved(); };
    const auto smallDragon = [](const core::Path& assets, Look look) { return dragon(assets, look).halved().halved(); };
    planSheet(plan, "ordinary", {patterns.begin(), patterns.begin() + 50}, smallKoi);
    planSheet(plan, "collectors", {patterns.begin() + 50, patterns.end()}, smallKoi);
    // The patterns drawn after their names, at the size of a list row, where each must still be told by its name.
    std::vector<Look> named(patterns.begin(), patterns.begin() + 17);
    named.insert(named.end(), patterns.begin() + 50, patterns.begin() + 78);
    planSheet(plan, "named", named, smallKoi);
    planSheet(plan, "dragon-patterns", patterns, smallDragon);
    planSheet(plan, "dragon-colours", colours, smallDragon);
    planSheet(plan, "dragons", few, dragon);
    // `koi` needs a wrapper here because its default pose is lost when it is called through a
    // `std::function`; `dragon` has no such parameter and is passed as it is.
    planSheet(plan, "colours", colours, [](const core::Path& assets, Look look) { return koi(assets, look); });
    planSheet(plan, "glows", few,
              [](const core::Path& assets, Look look) { return koi(assets, look, {.isGlowing = true}); });
    planTailSheets(plan);
}

} // namespace bake::koi
