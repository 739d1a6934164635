// The curves along which tweens and clips move.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

enum class Ease {
    Unset,  // Nothing chosen; a tween then uses OutQuad.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    OutQuint,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InOutElastic,
    OutBounce,
};

// Maps 0 to 0 and 1 to 1 exactly; in between some curves overshoot.
float Evaluate(Ease ease, float t);

// Reads an enumerator's name.
bool ParseValue(std::string_view text, Ease& ease);

// A curve through (time, value) keys in rising time, flat at each key.
struct KeyCurve {
    std::vector<Vec2> keys;

    float operator()(float t) const;
};
