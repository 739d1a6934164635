// Tells the player that a purchase is beyond their means, and shows the way to the shop once that is open.
#pragma once

#include <functional>

namespace Shortage {

// `onLeaving` runs when the player takes the way.
void SayJewelsAreShort(std::function<void()> onLeaving = {});
void SayGoldIsShort();

}  // namespace Shortage
