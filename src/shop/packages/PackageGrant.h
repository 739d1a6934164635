// The one way a package is bought: the store's sheet, and on its yes the rewards, one more purchase on the package's
// record and a save, together; then the reveal of what it gave.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Method.h"
#include "ui/framework/popups/UIBasePopup.h"

struct BaseShopPackageData;
struct RewardData;
struct TableShopData;

namespace PackageGrant {

// Nothing, and false, once the package can no longer be bought: a second sheet may have been bought first. The back
// key skips a reveal's completion, so `onRevealClosed` runs on any close of it. `withGrant` changes what else must
// reach the same save, such as an offer that leaves the player's list.
bool Grant(BaseShopPackageData& package, const std::vector<RewardData>& rewards, PopupAction onRevealClosed,
           const Method::FunctionVoid& withGrant = {});

// The tap on a package's price: nothing while it cannot be bought, else the store's sheet and, on its yes, `Grant`.
// `isStillOffered` is one more state of the offer's own that must hold at the tap and again at the store's answer,
// such as a pass not yet owned. The grant does not wait on the popup that asked: what is paid for is given.
void Buy(std::shared_ptr<BaseShopPackageData> package, const TableShopData* row, std::vector<RewardData> rewards,
         PopupAction onRevealClosed, std::function<bool()> isStillOffered = {});

}  // namespace PackageGrant
