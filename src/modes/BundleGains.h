// The row of gains under a mode's ticket bundle: one icon and amount per reward, the rest of the row hidden.
#pragma once

#include <vector>

#include "data/state/reward/RewardData.h"
#include "engine/scene/Ref.h"

class Node;

namespace BundleGains {

// Each gain holds an "Icon" and an "Amount". The reward of `capType` raises the ticket cap, so it reads "+N";
// the others are counts, "xN".
void Show(const std::vector<Ref<Node>>& gains, const std::vector<RewardData>& rewards, eRewardType capType);

}  // namespace BundleGains
