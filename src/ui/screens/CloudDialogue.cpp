/*
 * Runs the cloud save and load dialogues as chains of callbacks. Both go through Connect, which
 * signs in and synchronises under the loading overlay, and then part ways: saving asks once and
 * uploads, loading opens a popup, asks again and restarts the game behind a fade. The chain keeps
 * no state of its own between steps.
 */
#include "ui/screens/CloudDialogue.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/SoundManager.h"
#include "flow/services/account/GameServiceManager.h"
#include "flow/services/account/UICloudLoadPopup.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/guide/UIGuideManager.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/overlays/UILoading.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

namespace {

constexpr float kStepLimitSeconds = 10;
constexpr float kUploadLimitSeconds = 15;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeHoldSeconds = 1;

UILoading& Loading() {
    return *UIManager::Instance()->Loading;
}

// The second callback is a plain function pointer, so it can only be a function or a lambda
// without captures.
void Connect(Method::FunctionVoid onSignInAnswer, void (*onConnected)()) {
    Loading().ShowDisplay(kStepLimitSeconds);
    // The sign-in result is ignored on purpose of the flow: synchronising is tried either way, and
    // its own answer decides whether to go on.
    GameServiceManager::Instance()->LoginToAction([onSignInAnswer = std::move(onSignInAnswer), onConnected](bool) {
        onSignInAnswer();
        // Shown again so that synchronising gets its own ten seconds, whatever the sign-in used
        // up.
        Loading().ShowDisplay(kStepLimitSeconds);
        GameServiceManager::Instance()->Synchronise([onConnected](bool success) {
            // Leaves the overlay up; it goes away at its time limit.
            if (!success) return;
            Loading().Hide();
            onConnected();
        });
    });
}

// Only the OK answer has a callback here, so a refusal ends the dialogue with nothing changed.
void Confirm(std::string_view questionKey, void (*onYes)()) {
    UIPopupManager::Instance()
        ->AddPopup<UIAlertIconPopup>()
        ->SetIcon(ResourceManager::GetSprite("ui_334"))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->SetDescription(LocalizeManager::Localize(questionKey))
        ->OnOkCallback(onYes)
        ->OnBuild();
}

void WriteCloudCopy(GameServiceManager::Answer answer) {
    GameServiceManager::Instance()->SaveToCloud(GameData::KEY_USER, DataManager::GameData().SaveToCloudJson(),
                                                std::move(answer));
}

void Upload() {
    Loading().ShowDisplay(kUploadLimitSeconds);
    // Set before WriteCloudCopy builds the JSON, so that the time is already in the state when the
    // copy is made.
    DataManager::UserData().cloudSaveTime = UtilTime::Now();
    WriteCloudCopy([](bool success) {
        if (!success) return;
        Loading().Hide();
        UIPopupManager::Instance()
            ->AddPopup<UIAlertPopup>()
            ->SetButtonType(ePopupButtonType::OkOrClose)
            ->SetDescription(LocalizeManager::Localize(TableKeys::Localize_Cloud8))
            ->OnBuild();
    });
}

// Handed to OnRestartGame as the step that puts the cloud data in place. The data comes first,
// since sound, language and the day check below work from the loaded game.
void AdoptCloudCopy() {
    DataManager::GameData().InitializeCloudLoad();
    // The copy brings its own sound switches, and its own language.
    SoundManager::UpdateSoundMute();
    LocalizeManager& words = *LocalizeManager::Instance();
    // Read before Initialize, which may change it; the event then goes out only for a real change
    // of language.
    const SystemLanguage before = words.Language();
    words.Initialize();
    if (words.Language() != before) EventManager::Instance()->OnEvent(eMessage::OnChangeLanguage);
    GameManager::Instance()->CheckRemainDay();
    UIState& tabBar = *UIManager::Instance()->State;
    tabBar.SetTogglesActive(true);
    tabBar.OnRenewalState(eGameState::World);
}

void RestartFromCloud() {
    // The work waits for the fade-in callback, so the popups and the old screen are cleared behind
    // the cover.
    UIManager::Instance()->ShowFade(kFadeSeconds, kFadeSeconds, kFadeHoldSeconds, 1, 1, 1)->OnFadeInCallback([] {
        UIPopupManager::Instance()->ClearPopup();
        // The old game's toasts go with its popups: the copy may speak another language, as a change of it does.
        UIToastManager::Instance()->ClearToasts();
        // The loaded copy replaces the record the running tutorial walks, and with it the reason for its locks.
        TutorialManager::Instance()->CloseTutorial();
        // The restart comes after the popups and the tutorial are closed, and before the guide and
        // the content locks are refreshed, as those should reflect the new game.
        GameManager::Instance()->OnRestartGame(eGameState::World, AdoptCloudCopy);
        UIGuideManager::Instance()->ReflashGuide();
        ContentUnlockManager::Instance()->RefalshContentAll();
        EventManager::Instance()->OnEvent(eMessage::OnCloudLoadSuccess);
    });
}

void OpenCloudLoadPopup() {
    // With no copy in the cloud, the current game is written there first. The empty answer means
    // that nothing waits for the result, and the popup opens regardless.
    if (!GameServiceManager::Instance()->IsCloudData(GameData::KEY_USER)) WriteCloudCopy({});
    UIPopupManager::Instance()
        ->AddPopup<UICloudLoadPopup>()
        ->OnOkCallback([] { Confirm(TableKeys::Localize_Cloud6, RestartFromCloud); })
        ->OnBuild();
}

}  // namespace

void CloudDialogue::Save(Method::FunctionVoid onSignInAnswer) {
    // The question comes only after a successful synchronisation; nothing is uploaded until the
    // player agrees.
    Connect(std::move(onSignInAnswer), [] { Confirm(TableKeys::Localize_Cloud7, Upload); });
}

void CloudDialogue::Load(Method::FunctionVoid onSignInAnswer) {
    Connect(std::move(onSignInAnswer), OpenCloudLoadPopup);
}
