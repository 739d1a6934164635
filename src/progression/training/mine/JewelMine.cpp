/*
 * Ties the popup's two ways out to one payout function, which moves the mined jewels to the
 * player.
 */
#include "progression/training/mine/JewelMine.h"

#include <utility>

#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Math.h"
#include "flow/notice/NoticeIconManager.h"
#include "progression/training/mine/UIJewelMinePopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace JewelMine {

namespace {
constexpr int kVideoFactor = 2;
}

void Open() {
    UIPopupManager::Instance()
        ->AddSinglePopup<UIJewelMinePopup>()
        ->OnOkCallback([] { Collect(1); })
        ->OnConsumCallback([] { Collect(kVideoFactor); })
        ->OnBuild();
}

void Collect(int factor) {
    UserData& user = DataManager::UserData();
    // The exchange empties the mine while reading it, so a second call pays 0. With 7 mined and a
    // factor of 2, 14 are paid, and the mine already stands at 0 when AddJewel runs.
    const int jewels = SaturateMultiply(std::exchange(user.mineJewel, 0), factor);
    GameData_User_Extensions::AddJewel(user, jewels);
    NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldJewelMiner, eNoticeIconType::WorldTab});
}

}  // namespace JewelMine
