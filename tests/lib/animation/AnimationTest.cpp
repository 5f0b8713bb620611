/*
 * Tests a grid of control points whose keys are blended over time, with a clock that the fixture
 * sets by hand through now.
 */
#include "lib/animation/AnimationClass.h"
#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace {

/// One cell, which lies 100 further right half-way through its second.
constexpr const char* SLIDING_CELL = R"({"segments": 1, "numberOfControlPoints": 2, "duration": 1000,
    "pivotX": 5, "pivotY": 5, "controlPoints": [0, 0,0, 0,10, 10,0, 10,10,  0.5, 100,0, 100,10, 110,0, 110,10]})";

class GridAnimation : public testing::Test {
protected:
    lib::AnimationClass Make(const core::Value& data)
    {
        return {data, nullptr, "cell", *parent, [this] { return now; }};
    }

    core::Value keys = core::parseJson(SLIDING_CELL);
    std::shared_ptr<scene::Sprite> parent = scene::make<scene::Sprite>();
    double now = 0;
};

TEST_F(GridAnimation, BlendsTheKeysAroundThePhaseAndClosesTheLoop)
{
    lib::AnimationClass animation = Make(keys);
    const auto leftAt = [&](double reading) {
        now = reading;
        animation.FrameRender();
        return parent->localBounds().x;
    };
    // Phase 0.25 lies half-way between the keys at 0 and 0.5, so the cell is at 50, less the pivot
    // of 5. At phase 0.99 it is nearly back at the first key: 2 - 5 = -3.
    EXPECT_NEAR(leftAt(3250), 45, 1e-6);
    EXPECT_NEAR(leftAt(3990), -3, 1e-6);
    EXPECT_NEAR(leftAt(1000), -3, 1e-6) << "the clock stepped back";
    animation.SetDuration(2000);
    // The phase goes on from 0.99 when the duration changes: 1020 ms of 2000 add 0.51, which gives
    // 1.5, the far key at 100 - 5.
    EXPECT_NEAR(leftAt(2020), 95, 1e-6);

    const auto& image = static_cast<scene::TriangleImage&>(*parent->childAt(0));
    // Points run down each column first, so point 1 is the lower left corner.
    EXPECT_EQ(image.textureCoordinates()[1], (core::Point{0, 1}));
    EXPECT_EQ(image.indices(), (std::vector<std::uint16_t>{0, 2, 1, 2, 3, 1}));
}

TEST_F(GridAnimation, RefusesShortDataUnlessTheNameIsInUse)
{
    core::Value damaged = keys;
    // Three control points a side need more numbers than each key holds.
    damaged.set("numberOfControlPoints", 3);
    EXPECT_THROW(Make(damaged), std::runtime_error);
    const lib::AnimationClass first = Make(keys);
    // While first is alive its name "cell" is in use, and the damaged data is then accepted.
    EXPECT_NO_THROW(Make(damaged));
}

} // namespace
