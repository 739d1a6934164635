#include "engine/base/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/SimulatedDevice.h"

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

// Two draws make one: their bits in the version 4 layout, every group at its full width.
TEST(Random, AGuidIsTwoDrawsInTheVersionFourLayout) {
    SimulatedDevice device;
    Engine engine{device};
    for (const std::uint64_t seed : {0ull, 1ull, 42ull, 0xffffffffffffffffull}) {
        Random::Seed(seed);
        RandomSource same(seed);
        const std::uint64_t high = same.Next();
        const std::uint64_t low = same.Next();
        const std::string guid = Random::Guid();
        EXPECT_EQ(guid, fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff,
                                    high & 0xfff, 0x8000 | low >> 50, low & 0xffffffffffff));
        EXPECT_EQ(guid.size(), 36u);
    }
}

}  // namespace
