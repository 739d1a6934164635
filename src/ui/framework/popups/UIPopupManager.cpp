/*
 * Keeps the open popups as a stack whose last entry is on top, and moves each popup between the
 * pool and the screen. Opening runs through SpawnItem, which spawns and initializes, and then the
 * header's Push, which lists the popup last and draws it above the others. Leaving takes the popup
 * off the list first and then runs Release, which calls OnLeave and despawns. The back key goes to
 * the top popup or, with none open, to the skill state or a quit question.
 */
#include "ui/framework/popups/UIPopupManager.h"

#include "TableKeys/Localize.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(UIPopupManager);

namespace {
constexpr std::string_view kSpinTag = "Spin";
constexpr float kSpinStepSeconds = 0.1f;
constexpr float kSpinStepDegrees = -45;
}  // namespace

void UIPopupManager::ClosePopup(UIBasePopup* popup) {
    // A popup that has already left the list stops here, so a second close cannot run OnLeave or
    // despawn it twice.
    if (!Remove(PopupList, popup)) return;
    Release(*popup);
    if (OnClosePopup) OnClosePopup(popup);
    // The top is read only after the handler has run, since the handler may have opened or closed
    // popups itself.
    if (UIBasePopup* current = CurrentPopup()) current->OnActivation();
}

// Works from the top down and calls neither OnClosePopup nor OnActivation. Popups waiting in
// CachedPopupList stay.
void UIPopupManager::ClearPopup() {
    while (!PopupList.empty()) ReleaseCurrent();
}

void UIPopupManager::OnEvent(EventMessage& message) {
    // By index: a receiver may open or close popups.
    for (std::size_t i = 0; i < PopupList.size(); ++i) PopupList[i]->OnEvent(message);
}

void UIPopupManager::SetLockBackKey(bool locked, eBackKeyLock holder) {
    backKeyLocks[static_cast<std::size_t>(holder)] = locked;
}

void UIPopupManager::ShowLoading() {
    if (!ImageLoadingPanel) ImageLoadingPanel = Templates::Current().Instantiate("PopupLoadingPanel", GetNode());
    ImageLoadingPanel->SetActive(true);
    ImageLoadingPanel->SetAsLastSibling();
    Rerun(Spin(), kSpinTag);
}

void UIPopupManager::HideLoading() {
    if (ImageLoadingPanel) ImageLoadingPanel->SetActive(false);
    KillRoutines(kSpinTag);
}

// Eight steps of 45 degrees make a turn in about 0.8 seconds. The loop has no end of its own and
// runs until HideLoading kills it by its tag.
Routine UIPopupManager::Spin() {
    Node* icon = ImageLoadingPanel->Find("ImageLoadingIcon");
    for (float degrees = 0;; degrees += kSpinStepDegrees) {
        icon->SetLocalRotation(degrees);
        co_await Seconds(kSpinStepSeconds);
    }
}

bool UIPopupManager::Remove(Popups& popups, const UIBasePopup* popup) {
    return std::erase_if(popups, [popup](const UIBasePopup* listed) { return listed == popup; }) > 0;
}

void UIPopupManager::ReleaseCurrent() {
    // The list must not be empty, which both callers check. An entry whose Ref gives null is
    // simply dropped.
    UIBasePopup* popup = CurrentPopup();
    PopupList.pop_back();
    if (popup) Release(*popup);
}

UIBasePopup& UIPopupManager::SpawnItem(const std::string& item) {
    SpawnManager::CreatePool(PoolName::UIPopup);
    auto* popup = SpawnManager::UIPopupPool()->Spawn<UIBasePopup>(item, GetNode());
    // Thrown before any list changes: SetPopup and CloseAddPopup spawn first, so the popups
    // already open stay open.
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
    // One held lock is enough, and TakeKey is then not called at all.
    if (std::ranges::count(backKeyLocks, true) == 0 && Input::TakeKey(Key::Escape)) OnBackKey();
}

void UIPopupManager::OnBackKey() {
    // A close-locked popup still uses up the key: its ClosePopup does nothing, and nothing below
    // is asked.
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
