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

// The rewards, one more purchase on the package's record and what `withGrant` changes besides (such as an offer that
// leaves the player's list), in one save. Nothing, and false, once the package can no longer be bought: a second sheet
// may have been bought first.
bool Take(BaseShopPackageData& package, const std::vector<RewardData>& rewards,
          const Method::FunctionVoid& withGrant = {});

// `Take`, then the reveal of the rewards. The back key skips a reveal's completion, so `onRevealClosed` runs on any
// close of it.
bool Grant(BaseShopPackageData& package, const std::vector<RewardData>& rewards, PopupAction onRevealClosed,
           const Method::FunctionVoid& withGrant = {});

// The tap on a package's price: nothing while it cannot be bought, else the store's sheet and, on its yes, `Take`
// and then `onTaken`, for an offer that shows its own reveal. `isStillOffered` is one more state of the offer's own
// that must hold at the tap and again at the store's answer, such as a pass not yet owned. The grant does not wait on
// the popup that asked: what is paid for is given.
void BuyThen(std::shared_ptr<BaseShopPackageData> package, const TableShopData* row, std::vector<RewardData> rewards,
             Method::FunctionVoid onTaken, std::function<bool()> isStillOffered = {});

// `BuyThen`, with the reveal of `Grant`.
void Buy(std::shared_ptr<BaseShopPackageData> package, const TableShopData* row, std::vector<RewardData> rewards,
         PopupAction onRevealClosed, std::function<bool()> isStillOffered = {});

}  // namespace PackageGrant
