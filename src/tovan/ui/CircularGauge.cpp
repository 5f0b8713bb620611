/*
 * Draws a share of a ring as a fan of up to four triangles about the centre, one for each quarter
 * that has begun. FrameUpdate clamps the value, switches visibility when it reaches or leaves 0,
 * and has BuildFan compute new corners only when the value has changed.
 */
#include "tovan/ui/CircularGauge.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace tovan {

namespace {

using std::numbers::pi;

constexpr std::array<std::uint16_t, 12> FAN_INDICES{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

} // namespace

CircularGauge::CircularGauge(double edgeRadius, scene::TexturePtr texture)
    : TriangleImage(std::move(texture)), _edgeRadius(edgeRadius)
{
    setVisible(false);
}

void CircularGauge::FrameUpdate(double value)
{
    // Written as a test for more than 0 so that NaN also ends up as 0.
    value = value > 0 ? std::min(value, 1.0) : 0;
    if (value == _value)
        return;
    if (value == 0 || _value == 0)
        setVisible(value > 0);
    _value = value;
    if (_value > 0)
        BuildFan();
}

void CircularGauge::BuildFan()
{
    // A value of 0.6 is 2.4 quarters, so three triangles are built and the last corner stops at
    // 2.4 instead of 3.
    const auto triangles = static_cast<std::size_t>(std::ceil(4 * _value));
    std::array<core::Point, 6> positions{};
    std::array<core::Point, 6> uvs{core::Point{0.5, 0.5}};
    for (std::size_t corner = 0; corner <= triangles; ++corner) {
        const double quarters = std::min(static_cast<double>(corner), 4 * _value);
        const double angle = quarters * pi / 2;
        // How far the side of the turned square is at that angle, in edge radii.
        const double reach = 1 / std::sin(3 * pi / 4 - std::fmod(quarters, 1) * pi / 2);
        // At a whole quarter the reach is 1 / sin 135°, about 1.41, a corner of the square; half
        // way to the next it is 1, the middle of a side.
        positions[corner + 1] = core::Point{std::sin(angle), -std::cos(angle)} * (reach * _edgeRadius);
        // The texture is read 135 degrees behind the screen angle, so corner 0, at 12 o'clock,
        // gets (0, 0), the texture's top left.
        uvs[corner + 1] =
            uvs[0] + core::Point{std::cos(angle - 3 * pi / 4), std::sin(angle - 3 * pi / 4)} * (reach / 2);
    }
    // The fan needs two more points than triangles: three triangles pass 5 points and 9 indices.
    setTriangles(std::span(positions).first(triangles + 2), std::span(uvs).first(triangles + 2),
                 std::span(FAN_INDICES).first(3 * triangles));
}

} // namespace tovan
