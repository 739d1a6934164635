// The handful of icons that a unit throws to a counter, the first of which carries the reward.
#pragma once

#include "core/Method.h"
#include "data/state/user/eCoinType.h"
#include "engine/base/Math.h"

class Node;

struct CoinBurst {
    eCoinType coinType = eCoinType::Gold;
    int count = 1;
    // Each icon draws its speed between the two.
    float minSpeed = 0.8f;
    float maxSpeed = 1;
    // How far the flight bows out, in world units.
    float curve = 0;

    // Without a counter nothing flies, and the reward is paid at once.
    void Launch(Vec2 from, Node* counter, const Method::FunctionVoid& onFirstArrival) const;
};
