// The world screen's quest button, which appears at a player level.

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "flow/unlock/UIContentIcon.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/quest/UIQuestPopup.h"

namespace {

// Opens the quest popup on a tap and tells the unlock system when the button may appear. The level
// is compared with a value from the define table, and reaching it exactly is enough: with a define
// of 5, level 5 unlocks and level 4 does not.
class UIStageStateWorldQuest final : public UIContentIcon {
public:
    UIStageStateWorldQuest() : UIContentIcon(eContentUnlock::UIStageQuest) {}

    bool IsContentUnlockable() const override {
        return DataManager::UserData().level >=
               DataManager::GetDefineInt(TableKeys::Define_QUEST_STATE_BUTTON_UNLOCK_LEVEL);
    }

private:
    void Bind(Binder& bind) override { bind.Action("OnQuestClick", &UIStageStateWorldQuest::OnQuestClick); }
    void OnQuestClick() { UIPopupManager::Instance()->SetPopup<UIQuestPopup>()->OnBuild(); }
};

}  // namespace

REGISTER_COMPONENT(UIStageStateWorldQuest);
