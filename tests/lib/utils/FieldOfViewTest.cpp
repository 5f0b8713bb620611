/*
 * Turns a view sector through several headings and asks whether points at known bearings and
 * distances are seen.
 */
#include "lib/utils/FieldOfView.h"

#include <gtest/gtest.h>

namespace {

using lib::Common::PI;

TEST(FieldOfView, SeesWithinHalfTheOpeningOfItsHeading)
{
    const struct {
        double opening, bearing, distance;
        bool seen;
    } cases[] = {
        {1.67 * PI, 0, 99, true},          {1.67 * PI, 0, 101, false},         {1.67 * PI, 0.83 * PI, 50, true},
        {1.67 * PI, 0.84 * PI, 50, false}, {1.67 * PI, -0.84 * PI, 50, false}, {2 * PI, 0.99 * PI, 50, true},
        {2 * PI, PI, 50, false},           {PI / 2, -0.24 * PI, 50, true},     {PI / 2, 0.26 * PI, 50, false},
    };
    for (const double heading : {0.0, 3.0, -2.0, 3 + 2 * PI}) {
        for (const auto& [opening, bearing, distance, seen] : cases) {
            lib::FieldOfView sight(100, opening);
            sight.SetRotateAngle(heading);
            // CheckInside takes the offset from the seen point back to the viewer, hence the
            // minus: at heading 0, a point 50 straight ahead is passed as (-50, 0).
            EXPECT_EQ(sight.CheckInside(-lib::Vector2::FromPolar(distance, heading + bearing)), seen)
                << "opening " << opening << ", heading " << heading << ", bearing " << bearing;
        }
    }
}

TEST(FieldOfView, TheEdgesBelongOnlyToAWideSector)
{
    EXPECT_TRUE(lib::FieldOfView(100, PI).CheckInside({-100, 0}));
    // Both points lie exactly on an edge: a quarter turn is half of PI and is not seen, 0.75 PI is
    // half of 1.5 PI and is.
    EXPECT_FALSE(lib::FieldOfView(100, PI).CheckInside({0, 50}));
    EXPECT_TRUE(lib::FieldOfView(100, 1.5 * PI).CheckInside({50, 50}));
}

} // namespace
