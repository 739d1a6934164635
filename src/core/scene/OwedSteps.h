// A look that moves by a step every frame: a belt that scrolls, a gear that turns, the stripes of a turbo. While the
// frames are drawn each step is made as it comes. While they are not, nobody sees it, so the steps are only counted,
// and are made together when the looks are next settled (before anything draws or reads the screen).
#pragma once

#include <functional>

#include "engine/scene/Ref.h"

class OwedSteps final {
public:
    // Makes `count` steps of `size`, in one go or one after another.
    using Make = std::function<void(float size, int count)>;

    explicit OwedSteps(Make make) : make(std::move(make)) {}
    OwedSteps(const OwedSteps&) = delete;
    OwedSteps& operator=(const OwedSteps&) = delete;

    // One frame's step. `owner` holds this: once it is gone, the steps it still owed are dropped with it.
    void Step(const Lifeline& owner, float size);
    // Makes the steps owed so far.
    void Settle();

private:
    Make make;
    float owedSize = 0;
    int owedCount = 0;
    bool isSettleOwed = false;
};
