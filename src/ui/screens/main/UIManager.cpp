/*
 * Turns messages into changes of the game state and hands its other calls on to the menu, the tab
 * bar, the fade and the booster. The three shop messages differ only in the section that OpenShop
 * stores. Messages about the booster, a cloud load or the language go to the world screen's
 * booster.
 */
#include "ui/screens/main/UIManager.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/overlays/UILoading.h"
#include "ui/screens/main/UIMenu.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/world/UIStageStateWorld.h"
#include "ui/screens/world/UIStageStateWorldBooster.h"

REGISTER_COMPONENT(UIManager);

namespace {
constexpr int kShopGearSection = 3;
constexpr int kShopJewelSection = 4;
}  // namespace

void UIManager::OnStart() {
    State->OnStart();
    Menu->OnRenewal();
    if (UIStageStateWorldBooster* booster = Booster()) booster->OnEnter();
}

void UIManager::OnRenewalGoods() {
    Menu->OnRenewal();
}

void UIManager::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnShopState: return OpenShop(UIState::kShopTopSection);
        case eMessage::OnJewelTabClick: return OpenShop(kShopJewelSection);
        case eMessage::OnGearShop: return OpenShop(kShopGearSection);
        case eMessage::OnTrainingState:
        case eMessage::OnMedalTabClick: return State->OnChangeState(eGameState::Training);
        // These share one path and are dropped without a word when Booster() finds no world
        // screen.
        case eMessage::OnStartBooster:
        case eMessage::OnStopBooster:
        case eMessage::OnCloudLoadSuccess:
        case eMessage::OnNoticeIconBooster:
        case eMessage::OnChangeLanguage:
            if (UIStageStateWorldBooster* booster = Booster()) booster->OnEvent(message);
            return;
        default: return;
    }
}

UIFade* UIManager::ShowFade(float inDuration, float outDuration, float waitDuration, float r, float g, float b) {
    // The alpha is fixed at 1, so callers choose the colour but not how opaque it is.
    return Fade->ShowFade(inDuration, outDuration, waitDuration, {r, g, b, 1});
}

void UIManager::SetMenuSubState() {
    Menu->SetMenuSubState();
}

void UIManager::SetMenuMainState() {
    Menu->SetMenuMainState();
}

void UIManager::SetSortingOrder(int order) {
    State->SetSortingOrder(order);
}

void UIManager::SetToggleActive(bool isActive) {
    State->SetTogglesActive(isActive);
}

void UIManager::Bind(Binder& bind) {
    bind.Field("UIMenu", Menu);
    bind.Field("UIState", State);
    bind.Field("ParticleCanvas", ParticleCanvas);
    bind.Field("UIFade", Fade);
    bind.Field("UILoading", Loading);
}

// Looked up on each call and not kept, so a change of scene leaves no stale pointer here. Callers
// have to test the result for null.
UIStageStateWorldBooster* UIManager::Booster() {
    const auto* world = GameStateManager::Instance()->GetUIStage<UIStageStateWorld>();
    return world ? world->Booster.Get() : nullptr;
}

// Every way into the shop comes here, so none of them opens it before the player's level does.
void UIManager::OpenShop(int section) {
    if (!ContentUnlockManager::Instance()->IsContentUnlockable(eContentUnlock::Shop)) return;
    // The section is stored before the state changes, so that it is already in place when the shop
    // is entered.
    DataManager::GameData().ShopLayer = section;
    State->OnChangeState(eGameState::Shop);
}
