// The jewels of a jewel offer fly from its card to the top bar: a twentieth of them, in 10 to 100 icons.
#pragma once

#include "engine/base/Math.h"

void FlyShopJewels(int jewels, Vec2 start);
