#pragma once

#include <cstdint>

namespace lib {

/// A generator of two 16-bit multiply-with-carry halves. Ponds are laid out from its draws, so the same seed must give
/// the same sequence for ever. Every draw takes exactly one step.
class RandomClass {
public:
    /// Makes `Random` draw from one shared, unseeded instance in place of the thread's source of chance.
    static inline bool NOTHING_LEFT_TO_CHANCE = false;

    /// In [min, max), for what need not be repeatable.
    static double Random(double min, double max);

    RandomClass() = default;
    explicit RandomClass(std::uint32_t seed) { SetSeed(seed); }

    void SetSeed(std::uint32_t seed);

    /// 31 bits.
    std::uint32_t GetInteger();
    // Both ends are included.
    double GetDouble();
    int GetIntegerRange(int min, int max);
    double GetDoubleRange(double min, double max) { return min + (max - min) * GetDouble(); }

private:
    std::uint32_t _z = 1;
    std::uint32_t _w = 1038;
};

} // namespace lib
