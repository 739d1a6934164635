#include "ui/framework/popups/UIPopupManager.h"

#include "TableKeys/Localize.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(UIPopupManager);

void UIPopupManager::ClosePopup(UIBasePopup* popup) {
    if (std::erase_if(PopupList, [popup](const UIBasePopup* open) { return open == popup; }) == 0) return;
    Release(*popup);
    if (OnClosePopup) OnClosePopup(popup);
    if (UIBasePopup* current = CurrentPopup()) current->OnActivation();
}

void UIPopupManager::ClearPopup() {
    while (UIBasePopup* popup = CurrentPopup()) {
        PopupList.pop_back();
        Release(*popup);
    }
}

void UIPopupManager::OnEvent(EventMessage& message) {
    // By index: a receiver may open or close popups.
    for (std::size_t i = 0; i < PopupList.size(); ++i) PopupList[i]->OnEvent(message);
}

void UIPopupManager::SetLockBackKey(bool locked, eBackKeyLock holder) {
    backKeyLocks[static_cast<std::size_t>(holder)] = locked;
}

UIBasePopup& UIPopupManager::SpawnItem(const std::string& item) {
    SpawnManager::CreatePool(PoolName::UIPopup);
    auto* popup = SpawnManager::UIPopupPool()->Spawn<UIBasePopup>(item, GetNode());
    if (!popup) throw std::runtime_error("there is no popup template named " + item);
    popup->GetNode()->ResetPose();
    popup->Initialize();
    return *popup;
}

void UIPopupManager::Release(UIBasePopup& popup) {
    popup.OnLeave();
    SpawnManager::UIPopupPool()->Despawn(popup.GetNode());
}

void UIPopupManager::LateUpdate() {
    if (std::ranges::count(backKeyLocks, true) == 0 && Input::TakeKey(Key::Escape)) OnBackKey();
}

void UIPopupManager::OnBackKey() {
    if (UIBasePopup* current = CurrentPopup()) return current->ClosePopup();
    if (DataManager::GameData().CurrentGameState == eGameState::Skill) {
        return UIManager::Instance()->State->OnLeaveSkill();
    }
    SetPopup<UIAlertPopup>()
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->SetDescription(LocalizeManager::Localize(TableKeys::Localize_Popup110))
        ->OnOkCallback([] { Engine::Current().Quit(); })
        ->OnBuild();
}
