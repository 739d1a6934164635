// The one way a package is granted once the store has said yes: its rewards, one more purchase on its record and a
// save, together; then the reveal of what it gave.
#pragma once

#include <vector>

#include "core/Method.h"
#include "ui/framework/popups/UIBasePopup.h"

struct BaseShopPackageData;
struct RewardData;

namespace PackageGrant {

// Nothing, and false, once the package can no longer be bought: a second sheet may have been bought first. The back
// key skips a reveal's completion, so `onRevealClosed` runs on any close of it. `withGrant` changes what else must
// reach the same save, such as an offer that leaves the player's list.
bool Grant(BaseShopPackageData& package, const std::vector<RewardData>& rewards, PopupAction onRevealClosed,
           const Method::FunctionVoid& withGrant = {});

}  // namespace PackageGrant
