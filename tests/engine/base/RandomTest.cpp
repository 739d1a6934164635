#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace {

// Seen from above, a ball's points crowd its middle more than a disc's: their mean squared distance from the
// axis is 2/5, against 1/2 for a disc.
TEST(Random, PointsOfTheBallSeenFromAboveGatherTowardsTheMiddle) {
    constexpr int kDraws = 20000;
    RandomSource source(7);
    double ball = 0;
    double disc = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vec2 point = source.InsideUnitSphereXY();
        ASSERT_LE(glm::length(point), 1.0f);
        ball += glm::dot(point, point);
        const Vec2 flat = source.InsideUnitCircle();
        disc += glm::dot(flat, flat);
    }
    EXPECT_NEAR(ball / kDraws, 0.4, 0.01);
    EXPECT_NEAR(disc / kDraws, 0.5, 0.01);
}

}  // namespace
