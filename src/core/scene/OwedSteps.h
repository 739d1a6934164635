// A look that moves by a step every frame: a belt that scrolls, a gear that turns, the stripes of a turbo. While the
// frames are drawn each step is made as it comes. While they are not, nobody sees it, so the steps are only counted,
// and are made together when the looks are next settled (before anything draws or reads the screen). Out of sight
// (below a node switched off or left undrawn) they wait so through drawn frames too, until a settling finds the look
// in sight.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"

class Node;

class OwedSteps final {
public:
    // Makes `count` steps of `size`, in one go or one after another.
    using Make = std::function<void(float size, int count)>;

    explicit OwedSteps(Make make) : make(std::move(make)) {}
    OwedSteps(const OwedSteps&) = delete;
    OwedSteps& operator=(const OwedSteps&) = delete;

    // One frame's step of a look drawn by `shownBy` or below it. `owner` holds this, and is a component of that node:
    // once it is gone, the steps it still owed are dropped with it.
    void Step(const Lifeline& owner, const Node& shownBy, float size);
    // Makes the steps owed so far.
    void Settle();

private:
    Make make;
    float owedSize = 0;
    int owedCount = 0;
    bool isSettleOwed = false;
};
