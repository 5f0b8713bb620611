#include "bake/koi/Pattern.h"

#include "bake/koi/KoiSkin.h"

namespace bake::koi {
namespace {

constexpr int FINE_SCALE = 4;

/// Spots die away before the tail, which has the base colour.
Colour spotted(Point point, double share)
{
    return WHITE.faded(share * ramp(128, 114, point.x));
}

} // namespace

Pattern::Pattern(const Svg& drawing)
{
    const Image drawn = drawing.render(FINE_SCALE);
    const core::Matrix toPixels = skinToPixels(drawn);
    _fine = shadeSkin(FINE_SCALE, [&](Point point) {
        // A slight tremor, so that the marks look grown and not printed.
        const Colour colour = drawn.sample(toPixels.apply(warped(point, 4.5, 0.32, 0)));
        return spotted(point, colour.r * colour.a);
    });
}

Pattern::Pattern(const std::function<double(Point)>& field)
    : _fine(shadeSkin(FINE_SCALE, [&](Point point) { return spotted(point, ramp(-0.15, 0.15, field(point))); }))
{
}

double Pattern::at(Point point) const
{
    return _fine.sample(skinToPixels(_fine).apply(point)).a;
}

} // namespace bake::koi
