/*
 * Growth formulas and the game-clock form of the time check. The CalcUnit overloads share Steps
 * for the level count, and the 64-bit results go through AddRoundedUp, which saturates instead of
 * wrapping.
 */
#include "core/Util.h"

#include <cmath>

#include "core/time/UtilTime.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace {

/// The levels gained since the first, once `purchaseUnit` levels from `level` on are counted.
double Steps(int level, int purchaseUnit) {
    // Level 10 gives 9 for a purchaseUnit of 1 and 13 for 5. Working in double keeps large ints
    // from overflowing.
    return static_cast<double>(level) + purchaseUnit - 2;
}

std::uint64_t AddRoundedUp(std::uint64_t value, double change) {
    // ceil rounds towards positive infinity: a change of 2.1 adds 3, while -2.1 takes away only 2,
    // stopping at 0.
    const auto size = SaturateCast<std::uint64_t>(std::abs(std::ceil(change)));
    return change < 0 ? Util::Math::MinusZero(value, size) : SaturateAdd(value, size);
}

}  // namespace

bool Util::IsPassTime(DateTime time, double duration) {
    return (UtilTime::Now() - time).TotalSeconds() > duration;
}

std::uint64_t Util::CalcWeight(std::uint64_t value, double weight, int level, int purchaseUnit) {
    std::uint64_t sum = 0;
    for (int i = 0; i < purchaseUnit; ++i) {
        const double each = static_cast<double>(level) + i;
        // Each level is rounded up before summing, and `value` counts once per level: value 100,
        // weight 2, level 3 and purchaseUnit 2 give 112 + 120 = 232.
        sum = SaturateAdd(sum, AddRoundedUp(value, each * (each + 1) / 2 * weight));
    }
    return sum;
}

int Util::CalcUnit(int value, float unit, int level, int purchaseUnit) {
    // The 0.0f selects the float overload for the increase alone; `value` is added in double,
    // which holds every int exactly.
    return SaturateCast<int>(static_cast<double>(value) + std::ceil(CalcUnit(0.0f, unit, level, purchaseUnit)));
}

std::uint64_t Util::CalcUnit(std::uint64_t value, double unit, int level, int purchaseUnit) {
    return AddRoundedUp(value, Steps(level, purchaseUnit) * unit);
}

float Util::CalcUnit(float value, float unit, int level, int purchaseUnit) {
    return value + static_cast<float>(Steps(level, purchaseUnit)) * unit;
}

double Util::CalcUnit(double value, double unit, int level, int purchaseUnit) {
    return value + Steps(level, purchaseUnit) * unit;
}
