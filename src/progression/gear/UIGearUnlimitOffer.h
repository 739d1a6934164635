// The way from the gear screens to the offer of the endless gear.
#pragma once

namespace UIGearUnlimitOffer {

// While the endless gear can still be bought.
bool IsOffered();
// Opens the offer; once it has been granted, it is logged and stamped.
void Open();

}  // namespace UIGearUnlimitOffer
