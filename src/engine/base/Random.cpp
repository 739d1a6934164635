#include "engine/base/Random.h"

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

// Version 4 in form: 8-4-4-4-12 hexadecimal digits, the third group starting with 4 and the fourth with 8 to b. Each
// group's digits are written by hand, since every hero and monster takes one as it enters, and the general formatter
// spent about a microsecond on each.
std::string Random::Guid() {
    const std::uint64_t high = Source().Next();
    const std::uint64_t low = Source().Next();
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid(36, '-');
    const auto write = [&guid, kDigits](std::size_t at, std::size_t count, std::uint64_t value) {
        for (std::size_t i = count; i-- > 0; value >>= 4) guid[at + i] = kDigits[value & 0xf];
    };
    write(0, 8, high >> 32);
    write(9, 4, high >> 16);
    guid[14] = '4';
    write(15, 3, high);
    write(19, 4, 0x8000 | low >> 50);
    write(24, 12, low);
    return guid;
}
