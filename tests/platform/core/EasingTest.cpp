/*
 * Samples the named easing curves to check their end points and their continuity, and that an
 * unknown name gives no curve.
 */
#include "platform/core/Easing.h"

#include <gtest/gtest.h>

namespace core {

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    for (const char* name : {"linear", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack", "easeOutBounce",
                             "easeOutElastic", "sine"}) {
        const Easing easing = easingNamed(name).value();
        EXPECT_NEAR(ease(easing, 0), 0, 1e-12) << name;
        EXPECT_NEAR(ease(easing, 1), 1, 1e-12) << name;
        // Samples are 0.001 apart, so the limit of 0.02 permits a slope of 20 but shows a larger
        // break between pieces.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(easing, i / 1000.0), ease(easing, (i + 1) / 1000.0), 0.02) << name << " at " << i;
    }
    EXPECT_FALSE(easingNamed("wobble"));
}

} // namespace core
