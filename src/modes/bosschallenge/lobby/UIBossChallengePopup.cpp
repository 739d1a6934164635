/*
 * Lists the boss challenges and keeps the ticket display and the chest offer up to date while the
 * lobby is open. The list is built once on entering, and each frame is filled by its index in
 * GameData's list. Purchases made elsewhere arrive as events, which redraw just the part they
 * touch. The menu's sub state set on activation is taken back on leaving.
 */
#include "modes/bosschallenge/lobby/UIBossChallengePopup.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "modes/bosschallenge/lobby/UIBossChallengeFrame.h"
#include "modes/bosschallenge/tickets/UIBossChallengeTicket.h"
#include "shop/products/UIBossChallengeRewardBoxUpgradePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(UIBossChallengePopup);

void UIBossChallengePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ScrollView", ScrollView);
    bind.Field("BossChallengeTicket", BossChallengeTicket);
    bind.Field("GoRelicUpgradeButton", GoRelicUpgradeButton);
    bind.Action("OnRelicButtonClick", &UIBossChallengePopup::OnRelicButtonClick);
    bind.Action("OnPurchaseClick", &UIBossChallengePopup::OnPurchaseClick);
}

void UIBossChallengePopup::OnEnter() {
    UIBasePopup::OnEnter();
    // The filler looks the list up again by index at each call instead of holding a copy, so the
    // count given here must match that list.
    ScrollView->Reload<UIBossChallengeFrame>(
        static_cast<int>(DataManager::GameData().BossChallengeList().size()),
        [](UIBossChallengeFrame& frame, int i) { frame.OnEnter(DataManager::GameData().BossChallengeList()[i]); });
    ScrollView->JumpTo(0);
}

void UIBossChallengePopup::OnRenewal() {
    BossChallengeTicket->OnEnter();
    // Follows OnEnter on the ticket display, so that its add button is on once the display has
    // been set up.
    BossChallengeTicket->SetAddButtonActive(true);
    RenewRelicUpgradeButton();
}

void UIBossChallengePopup::RenewRelicUpgradeButton() {
    // The offer disappears as soon as the bonus is owned; the purchase event comes back here for
    // that.
    GoRelicUpgradeButton->SetActive(!DataManager::GameData().HasReward(eRewardType::BonusBossChallengeRelic));
}

void UIBossChallengePopup::OnActivation() {
    UIManager::Instance()->SetMenuSubState();
}

void UIBossChallengePopup::OnLeave() {
    UIBasePopup::OnLeave();
    UIManager::Instance()->SetMenuMainState();
    // Pairs with the OnEnter calls made on the ticket display in OnRenewal and OnEvent.
    BossChallengeTicket->OnLeave();
}

void UIBossChallengePopup::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        // The ticket shop sends this after a single ticket as well as after the bundle.
        case eMessage::OnBossChallengeTicketPurchase: return BossChallengeTicket->OnEnter();
        case eMessage::OnPurchaseRelicBoxPackage: return RenewRelicUpgradeButton();
        default: return;
    }
}

void UIBossChallengePopup::OnRelicButtonClick() {
    // The popups go first, then the state changes, and the tab event comes last, so that the
    // training screen is there to receive it. The steps after this one use no member of the popup.
    UIPopupManager::Instance()->ClearPopup();
    UIManager::Instance()->State->OnChangeState(eGameState::Training);
    EventManager::Instance()->OnEvent(eMessage::OnRelicSubTab);
}

void UIBossChallengePopup::OnPurchaseClick() {
    UIPopupManager::Instance()->AddPopup<UIBossChallengeRewardBoxUpgradePopup>()->OnBuild();
}

namespace BossChallengeLobby {

void Open() {
    // AddSinglePopup, where the lobby's own offer uses AddPopup to lie on top of it.
    UIPopupManager::Instance()->AddSinglePopup<UIBossChallengePopup>()->OnBuild();
}

}  // namespace BossChallengeLobby
