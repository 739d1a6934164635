// The way from the gear screens to the offer of the endless gear.
#pragma once

namespace UIGearUnlimitOffer {

// Whether the offer can be shown. TODO(shop): not before its popup and the store are there.
bool IsOffered();
// Opens the offer; once it has been granted, it is logged and stamped.
void Open();

}  // namespace UIGearUnlimitOffer
