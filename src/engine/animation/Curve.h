// A value that changes over time, written as one text of keys: "0:1 0.2:1.3/OutBack 0.5:1".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/tweens/Ease.h"

template <class T>
struct Curve {
    struct Key {
        float time = 0;
        T value{};
        // How the value travels here from the key before.
        Ease ease = Ease::InOutSine;
    };

    std::vector<Key> keys;

    explicit operator bool() const { return !keys.empty(); }

    // Both need a key, and hold the first and last values outside the keyed time.
    T At(float time) const { return At(keys, time); }
    // The same for keys kept elsewhere, such as a copy laid out beside others.
    static T At(std::span<const Key> keys, float time) {
        const auto next = FirstAfter(keys, time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
    }

    const T& StepAt(float time) const {
        const std::span<const Key> all(keys);
        const auto next = FirstAfter(all, time);
        return next == all.begin() ? next->value : next[-1].value;
    }

private:
    static auto FirstAfter(std::span<const Key> keys, float time) {
        return std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    }
};

// For float, Vec2 ("x,y"), Color, bool and std::string. False for a malformed key or one that goes back in time.
template <class T>
bool ParseValue(std::string_view text, Curve<T>& curve);
