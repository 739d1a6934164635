/*
 * Takes the current goal from its table row to the banner and, once it is met, to its payment.
 * OnEnter copies the row that the text and the reward are read from, so it has to run before
 * OnShow. The end of the slide reports back through the manager.
 */
#include "tutorial/guide/BaseGuideState.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/GameTables.h"
#include "engine/base/Format.h"
#include "flow/LocalizeManager.h"
#include "tutorial/guide/UIGuide.h"
#include "tutorial/guide/UIGuideManager.h"

void BaseGuideState::OnEnter() {
    if (const ::TableGuideData* row = GameTables::GetTableGuideData(DataManager::UserData().currentGuideNumber)) {
        TableGuideData = *row;
    }
}

void BaseGuideState::OnEvent(EventMessage&) {}

void BaseGuideState::OnShow() {
    ShowText(Text());
}

std::string BaseGuideState::Text() const {
    const std::string name = TableGuideData.nameKey.empty() ? "" : LocalizeManager::Localize(TableGuideData.nameKey);
    // The name fills {0} and the value {1}; without a name key, {0} becomes empty.
    return Format(LocalizeManager::Localize(TableGuideData.stringKey), name, TableGuideData.value);
}

void BaseGuideState::ShowText(const std::string& text) {
    UIGuide* banner = UIGuideManager::Instance()->Guide.Get();
    if (!banner) return;
    // The goal is looked up when the slide ends, not captured, because another may have replaced
    // this one by then.
    banner->ShowGuide([] {
        UIGuideManager* manager = UIGuideManager::Instance();
        if (manager->GuideState) manager->GuideState->OnShowComplete();
    });
    banner->SetText(text);
    banner->SetJewel(TableGuideData.jewel);
}

void BaseGuideState::OnComplete() {
    if (std::exchange(isComplete, true)) return;
    // Goal 7 notes 8 if the table has a row 8, and kChainOver if not.
    UserData& user = DataManager::UserData();
    // The next goal is noted with the jewels, so a quit during the stamp neither pays twice nor loses the chain.
    user.currentGuideNumber = GameTables::GetTableGuideData(TableGuideData.number + 1) ? TableGuideData.number + 1
                                                                                       : UIGuideManager::kChainOver;
    GameData_User_Extensions::AddJewel(user, TableGuideData.jewel);
    UIGuideManager* manager = UIGuideManager::Instance();
    if (manager->Guide) manager->Guide->CompleteGuide(TableGuideData.jewel);
    manager->CompleteGuide();
}

// The banner is not played back here, and it is that rewind which brings the next goal, so the
// caller starts one itself, as ReflashGuide does.
void BaseGuideState::Cancel() {
    UIGuideManager* manager = UIGuideManager::Instance();
    if (manager->Guide) {
        manager->Guide->SetActive(false);
        manager->Guide->Clear();
    }
    manager->CompleteGuide();
}
