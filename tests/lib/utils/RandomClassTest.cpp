/*
 * Holds the generator to fixed sequences, both unseeded and seeded, and checks the upper end of a
 * range.
 */
#include "lib/utils/RandomClass.h"

#include <gtest/gtest.h>

namespace lib {

TEST(RandomClass, SequencesNeverChange)
{
    RandomClass unseeded;
    for (const unsigned expected : {294000736, 1371725597, 1756802497})
        EXPECT_EQ(unseeded.GetInteger(), expected);

    const std::pair<unsigned, unsigned> firstDraws[] = {
        {0, 1622395634}, {1, 697452112}, {12345, 1786816464}, {0x15555555, 413990373}, {0x80000001, 697484880}};
    for (const auto& [seed, expected] : firstDraws)
        EXPECT_EQ(RandomClass(seed).GetInteger(), expected) << seed;

    // Each draw advances the state, so these ten values hold only for a fresh generator and in
    // this order.
    RandomClass seeded(1);
    for (const int expected : {3, 2, 7, 0, 2, 4, 4, 6, 5, 9})
        EXPECT_EQ(seeded.GetIntegerRange(0, 9), expected);
}

TEST(RandomClass, TheLargestDrawStaysInRange)
{
    constexpr unsigned SEED_OF_LARGEST_DRAW = 934262177;
    // A draw can be exactly 1, and scaling that by the ten values of 0 to 9 would give 10. The
    // range must still end at 9.
    ASSERT_EQ(RandomClass(SEED_OF_LARGEST_DRAW).GetDouble(), 1);
    EXPECT_EQ(RandomClass(SEED_OF_LARGEST_DRAW).GetIntegerRange(0, 9), 9);
}

} // namespace lib
