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
    // Whether the flights bow to either side by chance, rather than all away from the counter.
    bool isScattered = false;
    float startScale = 0.4f;
    float lastScale = 0.4f;

    // Without a counter nothing flies, and the reward is paid at once.
    void Launch(Vec2 from, Node* counter, const Method::FunctionVoid& onFirstArrival) const;
};
