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
constexpr std::array BASE_COLOURS = {0xE6E6E6, 0xF2D335, 0xB62727, 0x111111};
constexpr std::array SPOT_COLOURS = {0xFFFFFF, 0xC48100, 0xE74530, 0x333333, 0xD823B2, 0x62BAA1, 0x306316, 0x76A0CA};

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
    const auto [base, spot] = PAIRS[pattern % PAIRS.size()];
    return {pattern, base, spot};
}

Image loadAt2x(const core::Path& assets, const Destination& destination, const std::string& name)
{
    return Image::load(assets / destination.fileOf(name, 2));
}

Image koiSkin(const core::Path& assets, Look look)
{
    const auto load = [&](const std::string& name) { return loadAt2x(assets, Destination::folder("bitmaps"), name); };
    const Image mask = load("SkinMask");
    Image skin(mask.width(), mask.height(), Colour::hex(BASE_COLOURS[look.base]));
    skin.paint(load(fmt::format("Skin{:02}", look.pattern)), {}, Colour::hex(SPOT_COLOURS[look.spot]));
    skin.paint(load("SkinOverlay"), {});
    return Image::shaded(mask.width(), mask.height(), 1,
                         [&](Point pixel) { return skin.sample(pixel).faded(mask.sample(pixel).r); });
}

/// A straight koi of full size at 2x.
Image koi(const core::Path& assets, Look look, bool isGlowing = false)
{
    constexpr double BODY_SCALE = 1.575;
    constexpr double SPACING = 100 * BODY_SCALE / 12;
    constexpr double QUARTER_TURN = std::numbers::pi / 2;
    const Matrix toCanvas = Matrix::translation(31, 62).then(Matrix::scaling(2, 2));
    const Colour base = Colour::hex(BASE_COLOURS[look.base]);
    Image canvas(490, 248);

    // The pivot is in shares of the part's size.
    const auto place = [&](const char* name, const char* glow, Point pivot, const Matrix& pose, Colour tint) {
        const Image part = loadAt2x(assets, Destination::atlas("pond"), name);
        const auto from = [&](Point corner) {
            return Matrix::translation(-corner.x * part.width(), -corner.y * part.height())
                .then(Matrix::scaling(0.5, 0.5))
                .then(pose)
                .then(toCanvas);
        };
        canvas.paint(part, from(pivot), tint);
        if (glow && isGlowing)
            canvas.paint(loadAt2x(assets, Destination::atlas("pond"), glow), from(pivot + Point{0.3, 0.3}));
    };
    const auto pose = [](double scaleX, double scaleY, double angle, Point joint) {
        return Matrix::scaling(scaleX, scaleY)
            .then(Matrix::rotation(angle))
            .then(Matrix::translation(joint.x * SPACING, joint.y * SPACING));
    };

    for (const double side : {1, -1}) {
        const Matrix fin =
            pose(side * 0.24 * BODY_SCALE, 0.28 * BODY_SCALE, side * 0.17 - QUARTER_TURN, {1, -2 * side});
        place("FinSprite", "FinGlow", {0.1, 0}, fin, base.faded(0.8));
    }
    const Image skin = koiSkin(assets, look);
    canvas.paint(skin, skinToPixels(skin)
                           .inverted()
                           .then(Matrix::translation(-FIRST_JOINT_X, 0))
                           .then(Matrix::scaling(SPACING / JOINT_GAP, SPACING / JOINT_GAP))
                           .then(toCanvas));
    place("TailClass", "TailGlow", {0.5, 0.05}, pose(0.22, 0.3 * BODY_SCALE, -QUARTER_TURN, {11, 0}), base);
    place("EyeSprite2", nullptr, {1.6, 0.5}, pose(BODY_SCALE / 1.5, BODY_SCALE / 1.5, 0, {}), WHITE);
    return canvas;
}

Image dragon(const core::Path& assets, Look look)
{
    const auto load = [&](const std::string& name) {
        return loadAt2x(assets, Destination::folder("texturesOnDemand"), "dragonSkin" + name);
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
    plan.addSheet("koi/" + name, [=](const core::Path& assets) {
        ContactSheet sheet(WATER, 2040);
        for (const Look& look : looks)
            sheet.add(fmt::format("{:02} {}/{}", look.pattern, look.base, look.spot), draw(assets, look));
        return sheet.render();
    });
}

} // namespace

void planSheets(Plan& plan)
{
    std::vector<Look> patterns;
    patterns.reserve(PATTERN_COUNT);
    for (int pattern = 0; pattern < PATTERN_COUNT; ++pattern)
        patterns.push_back(showcase(pattern));
    constexpr int PAIRS = 32;
    std::vector<Look> colours;
    colours.reserve(PAIRS);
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
    planSheet(plan, "colours", colours, [](const core::Path& assets, Look look) { return koi(assets, look); });
    planSheet(plan, "glows", few, [](const core::Path& assets, Look look) { return koi(assets, look, true); });
}

} // namespace bake::koi
