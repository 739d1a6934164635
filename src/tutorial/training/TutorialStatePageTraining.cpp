#include "tutorial/training/TutorialStatePageTraining.h"

#include <memory>

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "engine/scene/Node.h"
#include "flow/states/GameStateManager.h"
#include "progression/training/UIStageStateTraining.h"
#include "progression/training/UITrainingCard.h"
#include "progression/training/UITrainingFrame.h"
#include "progression/training/UITrainingGainPopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

namespace {

// Long enough after the celebration for the player to see the vacation widget that it unlocked.
constexpr float kMedalDelaySeconds = 1.5f;
constexpr float kMedalSpeed = 1;
constexpr float kMedalStartScale = 3;
constexpr float kMedalLastScale = 0.7f;
constexpr std::uint64_t kGiftMedals = 1;
// The alert pops in; the hole waits till it stands still.
constexpr float kAlertDelaySeconds = 0.5f;

}  // namespace

void TutorialStatePageTraining_03::OnUnlockClose() {
    TutorialManager::Instance()->SetLockScreen(true);
    Run(CorMedal());
}

// The medal is paid when it lands, by this routine rather than by the icon: a tutorial that ends while it flies stops
// the routine, and gives nothing it would not save.
Routine TutorialStatePageTraining_03::CorMedal() {
    co_await Seconds(kMedalDelaySeconds);
    auto landed = std::make_shared<bool>(false);
    Node* counter = UIManager::Instance()->Menu->OffsetMedal;
    UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Medal, counter->Position(),
                                              UIManager::Instance()->GetNode()->Position(), false)
        ->SetFollow(counter)
        ->SetSpeed(kMedalSpeed)
        ->SetStartSpriteNative()
        ->SetStartScale(kMedalStartScale)
        ->SetLastScale(kMedalLastScale)
        ->SetEndEvent([landed] { *landed = true; })
        ->OnBuild();
    while (!*landed) co_await NextFrame();
    GameData_User_Extensions::AddMedal(DataManager::UserData(), kGiftMedals);
    UIManager::Instance()->OnRenewalGoods();
    TutorialManager::Instance()->NextTutorialPage();
}

void TutorialStatePageTraining_05::OnPlay() {
    const auto* screen = GameStateManager::Instance()->GetUIStage<UIStageStateTraining>(eGameState::Training);
    const auto* frame = screen ? screen->GetFrame<UITrainingFrame>() : nullptr;
    if (!frame || !frame->FirstCard()) return OnClose();
    BaseTutorialStatePage::OnPlay();
}

Routine TutorialStatePageTraining_06::CorFocus() {
    TutorialManager* manager = TutorialManager::Instance();
    const auto openAlert = [] { return UIPopupManager::Instance()->FindPopup<UIAlertPopup>(); };
    for (;;) {
        co_await Seconds(kAlertDelaySeconds);
        if (!manager->Focus) co_return;
        manager->Focus->Initialize();
        const UIAlertPopup* alert = openAlert();
        if (alert && alert->YesButton()) {
            manager->Focus->OnEnter(alert->YesButton(), eFocusType::Button);
            while (openAlert() == alert) co_await NextFrame();
        }
        // Answered No, or closed before the hole came: the card again, whose tap asks once more. Otherwise the lock
        // screen would stand with nothing left to tap.
        // Its tap only opens the confirmation: the page goes on from the Yes.
        manager->Focus->Initialize();
        manager->Focus->SetEventMessage(std::nullopt);
        if (!PrevTableTutorialData || !manager->Focus->OnEnter(*PrevTableTutorialData)) {
            OnClose();
            co_return;
        }
        while (!openAlert()) co_await NextFrame();
    }
}

void TutorialStatePageTraining_07::OnPlay() {
    TutorialManager::Instance()->SetLockScreen(false);
    auto* popup = UIPopupManager::Instance()->FindPopup<UITrainingGainPopup>();
    if (!popup) return;
    popup->OnCloseCallback([] {
        if (DataManager::GameData().IsTutorial()) {
            TutorialManager::Instance()->OnEvent(EventMessage::Create(eMessage::TutorialTrainingPopupClose));
        }
    });
}

void TutorialStatePageTraining_07::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::TutorialTrainingPopupClose) return;
    TutorialManager::Instance()->SetLockScreen(true);
    TutorialManager::Instance()->NextTutorialPage();
}
