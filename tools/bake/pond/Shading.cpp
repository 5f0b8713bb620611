/*
 * Holds the noise and small vector helpers the pond's pictures are shaded with. `cloud` sums
 * layers of `noise`, which blends repeatable values at whole coordinates.
 */
#include "bake/pond/Shading.h"

#include "platform/core/Random.h"

namespace bake::pond {
namespace {

// Seeding by the place gives a corner the same value from every neighbouring square, which keeps
// the noise seamless.
double latticeValue(double x, double y)
{
    return core::Random(std::llround(x * 73'856'093 + y * 19'349'663)).between(-1, 1);
}

} // namespace

// A reversed range works because both differences change sign, but equal ends would divide by
// zero.
double smoothStep(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double noise(core::Point point)
{
    const double x = std::floor(point.x);
    const double y = std::floor(point.y);
    const double across = smoothStep(0, 1, point.x - x);
    return std::lerp(std::lerp(latticeValue(x, y), latticeValue(x + 1, y), across),
                     std::lerp(latticeValue(x, y + 1), latticeValue(x + 1, y + 1), across),
                     smoothStep(0, 1, point.y - y));
}

// The matrix doubles lengths, so features halve. Strengths run 0.6, 0.3, 0.15 and so on, keeping
// the sum within 1.2 either way.
double cloud(core::Point point, int octaves)
{
    // Turning each octave hides the lattice.
    constexpr core::Matrix NEXT_OCTAVE{1.6, 1.2, -1.2, 1.6, 17, 5};
    double sum = 0;
    for (double strength = 0.6; octaves-- > 0; strength /= 2) {
        sum += strength * noise(point);
        point = NEXT_OCTAVE.apply(point);
    }
    return sum;
}

core::Point direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

double dot(core::Point a, core::Point b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace bake::pond
