// A big-number curve of a given length whose entries are each the one before times a growth. They are worked out only
// as far as they are asked for, with the very products that building the whole at once would take: a run asks for
// the stages and levels about where the player stands, and the launch would otherwise multiply some hundred thousand
// big numbers for curves of ten thousand entries.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "bignum/Infinite.h"

class GrowingCurve final {
public:
    /// `growthAt(n)` is the factor from entry n - 1 to entry n, counting from 1.
    using Growth = std::function<Infinite(int number)>;

    GrowingCurve() = default;
    GrowingCurve(int length, Infinite first, Growth growthAt)
        : length(length), first(std::move(first)), growthAt(std::move(growthAt)) {}

    int Length() const { return length; }
    bool Has(int number) const { return number >= 1 && number <= length; }

    /// Entry `number`, counting from 1; 0 outside the curve.
    Infinite At(int number) {
        if (!Has(number)) return {};
        if (entries.empty()) entries.push_back(first);
        for (int next = static_cast<int>(entries.size()) + 1; next <= number; ++next) {
            Infinite value = entries.back();
            entries.push_back(value *= growthAt(next));
        }
        return entries[number - 1];
    }

private:
    int length = 0;
    Infinite first;
    Growth growthAt;
    std::vector<Infinite> entries;
};
