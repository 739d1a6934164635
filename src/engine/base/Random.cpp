#include "engine/base/Random.h"

#include <fmt/format.h>

#include "engine/Engine.h"

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float RandomSource::Value() {
    constexpr int kBits = std::numeric_limits<float>::digits;
    return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

// Of a ball's points, those at distance r from its axis make up the share 1 - (1 - r^2)^(3/2); this inverts it.
Vec2 RandomSource::InsideUnitSphereXY() {
    const float radius = std::sqrt(1 - std::pow(1 - Value(), 2.0f / 3));
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

RandomSource& Random::Source() {
    return Engine::Current().Service<RandomSource>();
}

void Random::Seed(std::uint64_t seed) {
    Source() = RandomSource(seed);
}

std::string Random::Guid() {
    const std::uint64_t high = Source().Next();
    const std::uint64_t low = Source().Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffffffffffff);
}
