/*
 * Checks plane vectors and matrix decomposition on figures small enough to work out by hand, with
 * degenerate input such as zero vectors and parallel lines among them.
 */
#include "lib/utils/Matrix3D.h"
#include "lib/utils/Vector2.h"

#include <gtest/gtest.h>

namespace lib {

using Common::HALF_PI;
using Common::PI;

TEST(Vector2, AnglesTurnClockwiseAndZeroVectorsAreSafe)
{
    const Vector2 right{1, 0}, down{0, 1};
    EXPECT_DOUBLE_EQ((-down).AngleInRadians(), 3 * HALF_PI);
    EXPECT_DOUBLE_EQ(right.AngleBetween(down), HALF_PI);
    EXPECT_DOUBLE_EQ(right.RangedAngleBetween(down), -HALF_PI);
    EXPECT_DOUBLE_EQ(right.AngleBetween({-1, 0}), PI);
    // The second vector is three times the first. Rounding may push their cosine just past 1,
    // where an arc cosine gives NaN, so the answer must still be a number near 0.
    EXPECT_NEAR((Vector2{0.1, 0.7}).AngleBetween({0.3, 2.1}), 0, 1e-7);
    EXPECT_EQ(right.AngleBetween({}), 0);
    EXPECT_EQ(Vector2().Normalize(), Vector2());
    EXPECT_EQ(Vector2().CopyNormalLeftAndNormalize({2, 0}), -down);
    EXPECT_EQ((Vector2{1.239, -0.004}).toString(), "(1.23,0)");
}

TEST(Vector2, LinesAndSegmentsIntersect)
{
    // The fixed line has slope one half, so it passes x = 3 at y = 2 and x = 7 at y = 4. The
    // latter lies beyond its end at x = 5 and counts only for endless lines.
    const auto meet = [](Vector2 e, Vector2 f, bool asSegments) {
        return Vector2::CheckLineIntersection({1, 1}, {5, 3}, e, f, asSegments);
    };
    EXPECT_EQ(meet({3, 0}, {3, 7}, true), (Vector2{3, 2}));
    EXPECT_EQ(meet({5, 3}, {5, 9}, true), (Vector2{5, 3}));
    EXPECT_EQ(meet({7, 0}, {7, 9}, true), std::nullopt);
    EXPECT_EQ(meet({7, 0}, {7, 9}, false), (Vector2{7, 4}));
    EXPECT_EQ(meet({0, 0}, {2, 1}, false), std::nullopt);
}

TEST(Vector2, InterpolationApproachesThenSnaps)
{
    Vector2 position;
    position.InterpTo({10, 0}, 0.25, 2);
    EXPECT_EQ(position, (Vector2{5, 0}));
    // A plain step would cover 0.03 * 0.001 * 2, next to nothing, yet the position lands exactly
    // on the target because it is already close.
    position.InterpTo({5.03, 0}, 0.001, 2);
    EXPECT_EQ(position, (Vector2{5.03, 0}));
}

TEST(MatrixHelper, DecomposesTranslationRotationAndScale)
{
    const double cos = 2 * std::cos(0.5), sin = 2 * std::sin(0.5);
    // Translation sits in the last four numbers, and each of the first two rows has length 2,
    // which is the scale.
    const auto parts = MatrixHelper::DecomposeMatrix({{cos, sin, 0, 0, -sin, cos, 0, 0, 0, 0, 2, 0, 7, 8, 9, 1}});
    EXPECT_EQ(parts.translation, (Vector3D{7, 8, 9}));
    EXPECT_DOUBLE_EQ(parts.eulerAngles.z, 0.5);
    EXPECT_DOUBLE_EQ(parts.scale.x, 2);
}

} // namespace lib
