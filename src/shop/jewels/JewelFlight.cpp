/*
 * Scales a jewel amount to a bounded icon count and starts the flight.
 */
#include "shop/jewels/JewelFlight.h"

#include <algorithm>

#include "ui/screens/main/RewardFlight.h"

namespace {
constexpr float kIconsPerJewel = 0.05f;
constexpr int kFewestIcons = 10;
constexpr int kMostIcons = 100;
constexpr RewardFlight kFlight{.iconSize = 125, .sortingOrder = 12001};
}  // namespace

void FlyShopJewels(int jewels, Vec2 start) {
    // The cast drops fractions: 500 jewels give 25 icons; 60 give 3, raised to 10.
    const auto icons = static_cast<int>(static_cast<float>(jewels) * kIconsPerJewel);
    kFlight.FlyJewels(std::clamp(icons, kFewestIcons, kMostIcons), start);
}
