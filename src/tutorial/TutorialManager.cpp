/*
 * One tutorial runs at a time: OnTutorial builds its state object, locks the screen and back key
 * and plays it, and events and page turns are passed on to that state. It ends through OnComplete,
 * which records and saves it, or CloseTutorial, which does not; both finish in EndTutorial. A
 * finished state is parked in endedState, since the call that ends it may come from the state
 * itself. A separate registry maps keys to the screen objects that pages point at.
 */
#include "tutorial/TutorialManager.h"

#include <map>

#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Binder.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/factory/TutorialStateFactoryManagement.h"
#include "tutorial/factory/TutorialStateGoldGear.h"
#include "tutorial/factory/TutorialStateTurboBooster.h"
#include "tutorial/intro/TutorialStateClicker.h"
#include "tutorial/intro/TutorialStateFactoryPurchase.h"
#include "tutorial/items/TutorialStateItemDraw.h"
#include "tutorial/items/TutorialStateItemPromotion.h"
#include "tutorial/merge/TutorialStateMerge.h"
#include "tutorial/modes/TutorialAdventureMapState.h"
#include "tutorial/modes/TutorialStateColosseum.h"
#include "tutorial/modes/TutorialStateWorldMap.h"
#include "tutorial/overlay/UICotsceneFocusDrag.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "tutorial/overlay/UICutsceneTalk.h"
#include "tutorial/quest/TutorialStateQuest.h"
#include "tutorial/skill/TutorialStateSkill.h"
#include "tutorial/state/BaseTutorialState.h"
#include "tutorial/training/TutorialStateTraining.h"
#include "tutorial/training/TutorialStateVacationBooster.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(TutorialManager);

namespace {

constexpr std::string_view kStartLogPreference = "TutorialStateLog";

// Kept with the engine, so that a relaunch in one process starts with an empty registry.
struct FocusRegistry final {
    // The transparent comparison lets a lookup take a string_view without building a string.
    std::map<std::string, Ref<TutorialFocusObject>, std::less<>> objects;
};

FocusRegistry& Registry() {
    return Engine::Current().Service<FocusRegistry>();
}

}  // namespace

// Defined where BaseTutorialState is a complete type, as a unique_ptr needs in order to delete it.
TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::Bind(Binder& bind) {
    // The overlay nodes may be absent, so the code tests them before use.
    bind.Optional("GoLockScreen", GoLockScreen);
    bind.Optional("Focus", Focus);
    bind.Optional("Talk", Talk);
    bind.Optional("FocusDrag", FocusDrag);
}

void TutorialManager::Awake() {
    MonoSingletonWithCreateDontDestory::Awake();
    HideOverlays();
}

// Leaves FocusDrag as it is; HideOverlays takes that one down too.
void TutorialManager::HideFocusAndTalk() {
    if (Focus) Focus->SetActive(false);
    if (Talk) Talk->SetActive(false);
}

void TutorialManager::HideOverlays() {
    HideFocusAndTalk();
    if (FocusDrag) FocusDrag->SetActive(false);
}

void TutorialManager::OnDestroy() {
    MonoSingletonWithCreateDontDestory::OnDestroy();
    if (TutorialState) TutorialState->StopRoutines();
}

void TutorialManager::OnTutorial(eTutorialState tutorialState, bool /*isFirst*/) {
    GameData& game = DataManager::GameData();
    if (!GlobalData::IsShowTutorial() || game.IsTutorialComplete(tutorialState)) return;
    // A tutorial without pages must not start, or the screen would be locked with nothing to play.
    if (DataManager::GetTableTutorialDataList(static_cast<int>(tutorialState)).empty()) return;

    // A new start replaces a running tutorial; what the old one had going must not act on the new one.
    if (TutorialState) {
        TutorialState->StopRoutines();
        // Parked and not destroyed, because this call may come from inside one of the old state's
        // own methods. The state parked before it is freed here.
        endedState = std::move(TutorialState);
    }
    // The game data is prepared before the state is built and entered, so its OnEnter finds the
    // new tutorial in place.
    game.userData.currentTutorialState = static_cast<int>(tutorialState);
    game.SetTutorialData(tutorialState);
    game.IsLockSaveData = true;

    TutorialState = CreateTutorialState(tutorialState);
    SetLockScreen(true);
    UIPopupManager::Instance()->SetLockBackKey(true);

    // OnEnter may close this tutorial or start another, so the pointer is kept for comparison.
    // While the old state is parked its address stays taken, and a new one cannot match it by
    // chance.
    BaseTutorialState* state = TutorialState.get();
    state->OnEnter();
    if (TutorialState.get() != state) return;  // Closed while entering: no page plays.
    state->OnPlay();

    // OnPlay may already have ended the tutorial, so these last steps use the parameter and not
    // TutorialState.
    ContentUnlockManager::Instance()->UnlockTiming(eUnlockTiming::TutorialStart);
    ReportStart(tutorialState);
}

std::unique_ptr<BaseTutorialState> TutorialManager::CreateTutorialState(eTutorialState tutorialState) {
    switch (tutorialState) {
        case eTutorialState::Clicker: return std::make_unique<TutorialStateClicker>();
        case eTutorialState::FactoryPurchase: return std::make_unique<TutorialStateFactoryPurchase>();
        case eTutorialState::TurboBooster: return std::make_unique<TutorialStateTurboBooster>();
        case eTutorialState::Merge: return std::make_unique<TutorialStateMerge>();
        case eTutorialState::Skill: return std::make_unique<TutorialStateSkill>();
        case eTutorialState::Quest: return std::make_unique<TutorialStateQuest>();
        case eTutorialState::ItemDraw: return std::make_unique<TutorialStateItemDraw>();
        case eTutorialState::ItemPromotion: return std::make_unique<TutorialStateItemPromotion>();
        case eTutorialState::GoldGear: return std::make_unique<TutorialStateGoldGear>();
        case eTutorialState::FactoryManagement: return std::make_unique<TutorialStateFactoryManagement>();
        case eTutorialState::Training: return std::make_unique<TutorialStateTraining>();
        // Plain pages only: the base walks them.
        case eTutorialState::FactoryUpgrade:
        case eTutorialState::Vacation: return std::make_unique<BaseTutorialState>();
        case eTutorialState::VacationBooster: return std::make_unique<TutorialStateVacationBooster>();
        case eTutorialState::WorldMap: return std::make_unique<TutorialStateWorldMap>();
        case eTutorialState::AdventureMap: return std::make_unique<TutorialAdventureMapState>();
        case eTutorialState::PvP: return std::make_unique<TutorialStateColosseum>();
        // A row of a state the game does not know is shown as a plain page.
        default: return std::make_unique<BaseTutorialState>();
    }
}

// Logs the first start of a tutorial; the numbers already reported are kept in the preferences, so
// a restart is not logged again.
void TutorialManager::ReportStart(eTutorialState tutorialState) {
    const std::string number = std::to_string(static_cast<int>(tutorialState));
    // With "1,12," stored, the search runs in ",1,12,": ",12," is found, but ",2," is not, so
    // tutorial 2 is still reported.
    const std::string reported = Preferences::GetString(kStartLogPreference);
    // Every item ends with a comma; one more in front lets each be found whole.
    if (("," + reported).find("," + number + ",") != std::string::npos) return;
    LogManager::SetEvent(
        LogData::Create(TableKeys::LogEvent_Game_TutorialStart).SetNumber({static_cast<int>(tutorialState)}));
    Preferences::SetString(kStartLogPreference, reported + number + ",");
}

void TutorialManager::OnEvent(EventMessage& message) {
    if (TutorialState) TutorialState->OnEvent(message);
}

void TutorialManager::NextTutorialPage() {
    // What follows a page is left to the state; the manager does not choose it.
    if (TutorialState) TutorialState->OnLeave();
}

void TutorialManager::OnComplete() {
    if (!TutorialState) return;
    GameData& game = DataManager::GameData();
    // Read now because the number is set back to 0 below.
    const auto running = static_cast<eTutorialState>(game.userData.currentTutorialState);
    LogManager::SetEvent(
        LogData::Create(TableKeys::LogEvent_Game_TutorialComplete).SetNumber({static_cast<int>(running)}));
    // The clicker leads straight into the factory purchase, and the two are saved as one.
    game.IsLockSaveData = running == eTutorialState::Clicker;
    game.CurrenTableTutorialDataList.clear();
    // Still needs TutorialState, which EndTutorial empties, so that call has to come later.
    game.SetTutorialComplete(static_cast<eTutorialState>(TutorialState->CurrentTableTutorialData->tutorialState));
    game.userData.currentTutorialState = 0;
    game.CurrentTutorialData = nullptr;
    // Comes after the flag and the resets, so the data handed over shows this tutorial complete
    // and none running.
    DataManager::SaveData(0);
    EndTutorial();
    // Comes last: a tutorial started by an unlock would otherwise be torn down at once by
    // EndTutorial.
    ContentUnlockManager::Instance()->UnlockTiming(eUnlockTiming::TutorialComplete);
}

// Ends the tutorial without marking it complete, logging or saving, so OnTutorial's completion
// test does not keep it from starting again.
void TutorialManager::CloseTutorial() {
    if (!TutorialState) return;
    GameData& game = DataManager::GameData();
    // Must read the number before it is cleared two lines below. After the clicker the save lock
    // stays on, as in OnComplete.
    game.IsLockSaveData = game.userData.currentTutorialState == static_cast<int>(eTutorialState::Clicker);
    game.CurrenTableTutorialDataList.clear();
    game.userData.currentTutorialState = 0;
    game.CurrentTutorialData = nullptr;
    EndTutorial();
}

// TutorialState must not be null here; both callers return early when it is.
void TutorialManager::EndTutorial() {
    TutorialState->StopRoutines();
    // Nothing a page drew may stay over the game once its tutorial has gone.
    HideOverlays();
    // The state may be the caller, so it has to outlive this function. The move leaves
    // TutorialState null, and later events and page turns are then ignored.
    endedState = std::move(TutorialState);
    SetLockScreen(false);
    UIPopupManager::Instance()->SetLockBackKey(false);
}

void TutorialManager::SetLockScreen(bool isShown) {
    // The flag is kept even when no lock node is bound, so it can be relied on without one.
    isLockScreen = isShown;
    if (GoLockScreen) GoLockScreen->SetActive(isShown);
}

// Gives 0 when no tutorial runs or the state has no page yet.
int TutorialManager::CurrentPageNumber() const {
    return TutorialState && TutorialState->CurrentTableTutorialData ? TutorialState->CurrentTableTutorialData->pageNum
                                                                    : 0;
}

// The first object under a key keeps it while it lives; a later one with the same key is ignored.
// An entry whose object has gone is taken over, and an empty key is not registered.
void TutorialManager::AddFocusObject(TutorialFocusObject& focusObject) {
    if (focusObject.Key.empty()) return;
    Ref<TutorialFocusObject>& slot = Registry().objects[focusObject.Key];
    if (!slot) slot = &focusObject;
}

TutorialFocusObject* TutorialManager::GetFocusObject(std::string_view key) {
    const auto& objects = Registry().objects;
    const auto found = objects.find(key);
    // Null for an unknown key, so the caller has to test the result.
    return found == objects.end() ? nullptr : found->second.Get();
}

void TutorialManager::RemoveFocusObject(const TutorialFocusObject& focusObject) {
    auto& objects = Registry().objects;
    const auto found = objects.find(focusObject.Key);
    // An object that lost its key to an earlier one must not remove the winner: if A and B share a
    // key and A holds it, destroying B leaves A registered.
    if (found != objects.end() && found->second.Get() == &focusObject) objects.erase(found);
}
