#include "tutorial/items/TutorialStatePageItemDraw_02.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopData.h"
#include "data/tables/records/ShopTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/items/TutorialStateItemDraw.h"
#include "tutorial/state/BaseTutorialState.h"

namespace {

// The box whose cool-down the page lets run out. No box has it: the normal one is 2.
constexpr int kResetBoxRewardType = 5;

}  // namespace

void TutorialStatePageItemDraw_02::OnEvent(EventMessage& message) {
    TutorialManager* manager = TutorialManager::Instance();
    switch (message.Id()) {
        case eMessage::OnFocusComplete:
            // The hole has already pressed the free button: the draw runs on the real screen.
            manager->SetLockScreen(false);
            manager->HideFocusAndTalk();
            return;
        case eMessage::TutorialItemDrawComplete: return manager->NextTutorialPage();
        default: return;
    }
}

void TutorialStatePageItemDraw_02::OnLeave() {
    for (const auto& box : DataManager::GameData().ShopItemBoxDataList()) {
        const TableShopData* row = DataManager::GetTableShopData(box->Key);
        if (row && row->rewardType1 == kResetBoxRewardType) {
            box->dataTime = SerializeDateTime();
            break;
        }
    }
    TutorialStateItemDraw::isCompletePage2() = true;
}

void TutorialStatePageItemDraw_02::OnClose() {
    if (BaseTutorialState* state = TutorialManager::Instance()->RunningState()) state->OnClose();
}
