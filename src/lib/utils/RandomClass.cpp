#include "lib/utils/RandomClass.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace lib {

namespace {

constexpr std::uint32_t LARGEST_DRAW = 0x7FFFFFFF;

} // namespace

double RandomClass::Random(double min, double max)
{
    static RandomClass shared;
    return NOTHING_LEFT_TO_CHANCE ? shared.GetDoubleRange(min, max) : core::random().between(min, max);
}

void RandomClass::SetSeed(std::uint32_t seed)
{
    // A half that is zero would stay zero.
    const std::uint32_t z = seed << 1 ^ 0x2AAAAAAA;
    _z = z != 0 ? z : 938455;
    _w = seed != 0 ? seed : 3297596;
}

std::uint32_t RandomClass::GetInteger()
{
    _z = 36969 * (_z & 0xFFFF) + (_z >> 16);
    _w = 18000 * (_w & 0xFFFF) + (_w >> 16);
    return ((_z << 16) + _w) & LARGEST_DRAW;
}

double RandomClass::GetDouble()
{
    return static_cast<double>(GetInteger()) / LARGEST_DRAW;
}

int RandomClass::GetIntegerRange(int min, int max)
{
    // The largest draw is exactly 1 and would land one past the end.
    return static_cast<int>(std::min<double>(std::floor(GetDoubleRange(min, max + 1.0)), std::max(min, max)));
}

} // namespace lib
