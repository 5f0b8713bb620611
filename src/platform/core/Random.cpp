/*
 * Derives each kind of random number from one 64-bit state, which every draw moves on.
 */
#include "platform/core/Random.h"

#include <random>

namespace core {

std::uint64_t Random::freshSeed()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::uint64_t Random::bits()
{
    // SplitMix64: a Weyl sequence passed through a mixing function.
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

double Random::fraction()
{
    // Keeps 53 bits, a double's full precision, so the largest result is 1 - 2^-53.
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

int Random::integer(int min, int max)
{
    // Starting from 1.0 computes the span in doubles, so it cannot overflow int. For 1 to 6, a
    // fraction of 0.99 gives 1 + 5.
    return static_cast<int>(min + static_cast<std::int64_t>(fraction() * (1.0 + max - min)));
}

Random& random()
{
    thread_local Random source(Random::freshSeed());
    return source;
}

} // namespace core
