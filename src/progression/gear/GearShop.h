// The gear screens' way to the gear offers of the shop.
#pragma once

namespace GearShop {

// Whether the shop is open to the player yet.
bool IsOpen();
// Whether a mystery box can be bought again from its reveal: only the shop sells them.
bool IsMysteryBoxOnSale();
// Every popup leaves, and the shop opens at its gears.
void Enter();

}  // namespace GearShop
