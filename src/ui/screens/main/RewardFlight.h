// Icons that swing away from where a reward was taken and then home in on the bars. They are only a picture: the
// reward is the player's already, and the first icon to arrive lets the currency bar show it.
#pragma once

#include "engine/base/Math.h"
#include "ui/framework/SortingOrder.h"

class Node;
enum class eCoinType;

struct RewardFlight {
    void Fly(eCoinType coin, int count, Vec2 start, Node* target) const;
    // To their counter.
    void FlyJewels(int count, Vec2 start) const;

    float iconSize = 85;
    int sortingOrder = SortingOrder::kSpriteIcons;
    // Icons that follow their counter swing away from it first; the others take a bend to either side.
    bool isFollow = true;
    bool isPerformanceMode = false;
};
