/*
 * Maps the progress of a tween, from 0 to 1, to an eased value, either by a named curve or by a
 * list of keys. One table serves both evaluation, which indexes it by the enumeration, and
 * parsing, which searches it by name.
 */
#include "engine/tweens/Ease.h"

#include <glm/gtx/easing.hpp>

namespace {
struct Curve {
    Ease ease;
    std::string_view name;
    float (*function)(const float&);
};

// In the order of the enumeration.
constexpr Curve kCurves[] = {
    {Ease::Unset, "Unset", glm::quadraticEaseOut},
    {Ease::Linear, "Linear", glm::linearInterpolation},
    {Ease::InSine, "InSine", glm::sineEaseIn},
    {Ease::OutSine, "OutSine", glm::sineEaseOut},
    {Ease::InOutSine, "InOutSine", glm::sineEaseInOut},
    {Ease::InQuad, "InQuad", glm::quadraticEaseIn},
    {Ease::OutQuad, "OutQuad", glm::quadraticEaseOut},
    {Ease::InOutQuad, "InOutQuad", glm::quadraticEaseInOut},
    {Ease::InCubic, "InCubic", glm::cubicEaseIn},
    {Ease::OutCubic, "OutCubic", glm::cubicEaseOut},
    {Ease::InOutCubic, "InOutCubic", glm::cubicEaseInOut},
    {Ease::InQuart, "InQuart", glm::quarticEaseIn},
    {Ease::OutQuart, "OutQuart", glm::quarticEaseOut},
    {Ease::OutQuint, "OutQuint", glm::quinticEaseOut},
    {Ease::InExpo, "InExpo", glm::exponentialEaseIn},
    {Ease::OutExpo, "OutExpo", glm::exponentialEaseOut},
    {Ease::InCirc, "InCirc", glm::circularEaseIn},
    {Ease::OutCirc, "OutCirc", glm::circularEaseOut},
    {Ease::InBack, "InBack", glm::backEaseIn},
    {Ease::OutBack, "OutBack", glm::backEaseOut},
    {Ease::InOutBack, "InOutBack", glm::backEaseInOut},
    {Ease::OutElastic, "OutElastic", glm::elasticEaseOut},
    {Ease::InOutElastic, "InOutElastic", glm::elasticEaseInOut},
    {Ease::OutBounce, "OutBounce", glm::bounceEaseOut},
};
// Evaluate uses the enumeration's value as an index, so a row out of order or a wrong number of
// rows must stop the build.
static_assert(std::ranges::is_sorted(kCurves, {}, &Curve::ease) &&
              std::size(kCurves) == static_cast<std::size_t>(Ease::OutBounce) + 1);
}  // namespace

float Evaluate(Ease ease, float t) {
    // Outside the open range the curve is skipped, so that the ends are exactly 0 and 1. In
    // between, curves such as OutBack may overshoot.
    return t > 0 && t < 1 ? kCurves[static_cast<int>(ease)].function(t) : Clamp01(t);
}

// An unknown name returns false and leaves `ease` as it was.
bool ParseValue(std::string_view text, Ease& ease) {
    const auto found = std::ranges::find(kCurves, text, &Curve::name);
    if (found == std::end(kCurves)) return false;
    ease = found->ease;
    return true;
}

// Needs at least one key, in ascending order of x. Before the first key and from the last one on,
// the value holds still.
float KeyCurve::operator()(float t) const {
    const auto next = std::ranges::find_if(keys, [t](Vec2 key) { return key.x > t; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = *std::prev(next);
    // The previous key's x is at most t and the next one's is greater, so the span is never zero,
    // even where two keys share an x. Between (0, 0) and (1, 10), t = 0.25 gives a weight of 0.156
    // and a value of about 1.56.
    return Lerp(previous.y, next->y, glm::smoothstep(previous.x, next->x, t));
}
