#pragma once

#include <cstdint>

namespace core {

/// A stream of random numbers that is the same for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    std::uint64_t bits();
    /// In [0, 1).
    double fraction();
    /// In [min, max).
    double between(double min, double max) { return min + fraction() * (max - min); }
    /// From min to max, both included.
    int integer(int min, int max);
    bool chance(double probability) { return fraction() < probability; }

private:
    std::uint64_t _state;
};

/// This thread's source of chance. It starts from a fresh seed; assign a seeded stream to make a run repeatable.
Random& random();

} // namespace core
