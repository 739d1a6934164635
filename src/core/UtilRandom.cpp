/*
 * Chance tests compare one draw with a threshold. Weighted picks scale either the draw or the
 * weights so that both share one range, then leave the choice to FirstIndexPast.
 */
#include "core/UtilRandom.h"

#include <cstdint>
#include <numeric>

#include "engine/base/Random.h"

namespace {

template <class Draw, class Weight, class Share = std::identity>
int FirstIndexPast(Draw draw, std::span<const Weight> weights, Share share = {}) {
    // Summed in the draw's type: the int pick passes a 64-bit draw, so this sum cannot overflow
    // where Total would have saturated.
    Draw sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += share(weights[i]);
        // Strict, so an entry of weight 0 is passed over: with {2, 0, 3}, draws 0 and 1 give index
        // 0, and draws 2 to 4 give index 2.
        if (draw < sum) return static_cast<int>(i);
    }
    return 0;
}

int Total(std::span<const int> weights) {
    return std::accumulate(weights.begin(), weights.end(), 0, SaturateAdd<int>);
}

}  // namespace

float Util::Math::GetProbability() {
    return Random::Range(0.0f, Rate2Per);
}

float Util::Math::GetProbability01() {
    return Random::Range(0.0f, 1.0f);
}

bool Util::Math::IsProbability(double percent) {
    // Strict, so 0 percent fails even on a draw of 0.
    return GetProbability() < percent;
}

bool Util::Math::IsProbability01(float chance) {
    // Inclusive, so a chance of 1 succeeds even on a draw of 1.
    return GetProbability01() <= chance;
}

int Util::Math::ProbabilityRateIndex(std::span<const float> rates) {
    // Rates are scaled to percent to match the draw: {0.2, 0.3} becomes running sums 20 and 50, so
    // a draw of 40 gives index 1 and a draw of 80 falls back to 0.
    return FirstIndexPast(GetProbability(), rates, GetRateToPercent);
}

int Util::Math::ProbabilityIndex(std::span<const float> percents) {
    return FirstIndexPast(GetProbability(), percents);
}

int Util::Math::FlowProbabilityIndex(std::span<const int> weights) {
    const auto total = static_cast<float>(Total(weights));
    // Keeps the division below from dividing by zero when the list is empty or its weights sum to
    // 0.
    if (total == 0) return 0;
    return FirstIndexPast(GetProbability01(), weights,
                          [total](int weight) { return static_cast<float>(weight) / total; });
}

int Util::Math::PlusMax(int lhs, int rhs, int max) {
    return std::min(SaturateAdd(lhs, rhs), max);
}

int Util::RandomCalculator(std::span<const int> weights) {
    return FirstIndexPast(std::int64_t{Random::Range(0, Total(weights))}, weights);
}

int Util::RandomCalculator(std::span<const float> weights) {
    return FirstIndexPast(Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)), weights);
}

int Util::RandomRange(int minimum, int maximum) {
    // The engine's int range leaves out its upper end, hence the 1; adding it with saturation
    // avoids overflow at the largest int.
    return Random::Range(minimum, SaturateAdd(maximum, 1));
}

float Util::RandomRange(float minimum, float maximum) {
    return minimum + (maximum - minimum) * Math::GetProbability01();
}

double Util::RandomRange(double minimum, double maximum) {
    return minimum + (maximum - minimum) * Math::GetProbability01();
}
