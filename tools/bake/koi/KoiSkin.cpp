/*
 * The koi's mask and overlay are drawn by evaluating functions of skin space for each pixel.
 * `halfWidthAt` is the outline behind the mask, the roundness and the spacing of the scales, so a
 * change to it moves all of them together. Both pictures are shaded at a finer scale and halved
 * down to 2x, which smooths their edges.
 */
#include "bake/koi/KoiSkin.h"

namespace bake::koi {
namespace {

// `skinToPixels` and `shadeSkin` must share this area, as one undoes the other's mapping. It
// reaches 22.45 to either side of the spine.
constexpr core::Rect SKIN_AREA{-0.72, -22.45, 144.33, 44.9};

constexpr double SNOUT_X = 0.9;
constexpr double SHOULDER_X = 36.5;
constexpr double SHOULDER_HALF_WIDTH = 20.4;
/// The half-width at every joint's distance from the shoulder back.
constexpr std::array FLANK = {20.4, 19.8, 18.0, 15.7, 13.2, 10.7, 8.1, 5.7, 4.2, 2.9, 2.6};

bool isOnBarbel(Point point)
{
    // Taking |y| mirrors the barbel. It runs from (4.4, 6) to (5.4, 12), and its half-thickness
    // tapers from 0.605 to 0.055.
    const double along = (std::abs(point.y) - 6) / 6;
    return along > 0 && along < 1 && std::abs(point.x - 4.4 + 2.6 * along - 3.6 * along * along) < 0.55 * (1.1 - along);
}

/// The share of the way from the spine to the outline: negative on the upper side.
double acrossAt(Point point)
{
    // The floor of 0.1 prevents a division by zero at the snout, where the outline has no width.
    return std::clamp(point.y / std::max(halfWidthAt(point.x), 0.1), -1.0, 1.0);
}

Colour roundness(Point point)
{
    const double across = acrossAt(point);
    // The second term counts the snout as rim, so the front of the head darkens as the flanks do.
    const double rim = std::max(std::abs(across), ramp(9, -3, point.x));
    // The shading dies away where the tail, which has none, takes over.
    const double strength = 1 - 0.8 * ramp(100, 128, point.x);
    const Colour flank = INK.faded((0.36 * std::pow(rim, 3) + 0.26 * std::pow(rim, 12) + 0.06 * across) * strength);
    const Colour spine = WHITE.faded(0.15 * bell(-0.12, 0.38, across) * ramp(0, 8, point.x) * strength);
    const Colour waterLight = Colour::hex(0x87E1E9, 0.2 * bell(-0.84, 0.09, across) * strength);
    return waterLight.over(spine.over(flank.a > 0 ? flank : Colour{}));
}

} // namespace

core::Matrix skinToPixels(const Image& picture)
{
    return core::Matrix::translation(-SKIN_AREA.x, -SKIN_AREA.y)
        .then(core::Matrix::scaling(picture.width() / SKIN_AREA.width, picture.height() / SKIN_AREA.height));
}

Image shadeSkin(int scale, const std::function<Colour(Point)>& shader)
{
    return Image::shaded(SKIN_WIDTH_UNITS, SKIN_HEIGHT_UNITS, scale, [&](Point unit) {
        return shader({SKIN_AREA.x + unit.x / SKIN_WIDTH_UNITS * SKIN_AREA.width,
                       SKIN_AREA.y + unit.y / SKIN_HEIGHT_UNITS * SKIN_AREA.height});
    });
}

double halfWidthAt(double x)
{
    if (x < SHOULDER_X) {
        // Ahead of the snout the share is held at 1, which gives a width of 0; beyond 1 the outer
        // power would get a negative base.
        const double toSnout = std::min((SHOULDER_X - x) / (SHOULDER_X - SNOUT_X), 1.0);
        return SHOULDER_HALF_WIDTH * std::pow(1 - std::pow(toSnout, 1.9), 0.52);
    }
    // A Catmull-Rom spline through the table.
    const double place = (x - SHOULDER_X) / JOINT_GAP;
    const auto at = [&](int step) {
        // A step before the table is mirrored, so the curve leaves the shoulder level, and one
        // past its end repeats the last entry. At x = 41.5 the result is 20.25.
        return FLANK[std::min<std::size_t>(std::abs(static_cast<int>(place) + step), FLANK.size() - 1)];
    };
    const double t = place - std::floor(place);
    return at(0) + t / 2 *
                       (at(1) - at(-1) +
                        t * (2 * at(-1) - 5 * at(0) + 4 * at(1) - at(2) + t * (3 * (at(0) - at(1)) + at(2) - at(-1))));
}

Point toScaleRows(Point point)
{
    // Scales shrink towards the tail and crowd together where the flanks turn away.
    const double girth = 0.55 * halfWidthAt(std::max(point.x, SHOULDER_X)) + 9;
    const double turning = 1 + 0.25 * std::pow(acrossAt(point), 2);
    return {point.x / 6.2 + point.x * point.x / 2600, point.y / girth * turning * 3.7};
}

Image drawSkinMask()
{
    const auto outline = [](Point point) {
        const bool isInside = std::abs(point.y) < halfWidthAt(point.x) || isOnBarbel(point);
        return Colour::hex(isInside ? 0xFFFFFF : 0);
    };
    return shadeSkin(8, outline).halved().halved();
}

Image drawSkinOverlay(const Svg& details)
{
    const auto shading = [](Point point) {
        const double behindGills = point.x - 28 + 0.012 * point.y * point.y;
        const double scaliness = 0.62 * ramp(-1, 7, behindGills) * ramp(126, 95, point.x);
        // The shading runs 0.6 past the outline so that pixels on the mask's edge still get it.
        const bool isOnBody = std::abs(point.y) < halfWidthAt(point.x) + 0.6;
        return isOnBody ? scaleRelief(toScaleRows(point)).faded(scaliness).over(roundness(point)) : WHITE.faded(0.2);
    };
    Image overlay = shadeSkin(4, shading).halved();
    overlay.paint(details.render(2), {});
    return overlay;
}

} // namespace bake::koi
