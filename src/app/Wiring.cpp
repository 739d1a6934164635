/*
 * Stores callbacks in the current CoreLinks and DataHooks, through which messages and notices
 * raised in the lower layers reach the managers above. The callbacks capture nothing and look
 * their manager up at each call, so they can be connected before the managers exist. Every bus
 * receiver checks that its manager is present and otherwise drops the message.
 */
#include "app/Wiring.h"

#include "core/CoreLinks.h"
#include "core/scene/LayerName.h"
#include "data/DataManager.h"
#include "data/state/DataHooks.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/physics/Physics.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/account/GameServiceManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/guide/UIGuideManager.h"
#include "ui/framework/popovers/UIPopoverManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

namespace {

// Each use with a manager's type yields a plain function that can be stored as a receiver. A
// message for an absent manager is dropped, with no error.
template <class Manager>
void TellIfPresent(EventMessage& message) {
    if (Manager::IsValid()) Manager::Instance()->OnEvent(message);
}

std::string Localize(std::string_view key) {
    return LocalizeManager::Localize(key);
}

void ConnectBus(CoreLinks::Receivers& receivers) {
    receivers.currentStates = TellIfPresent<GameStateManager>;
    receivers.statesOf = [](eGameState state, EventMessage& message) {
        if (GameStateManager::IsValid()) GameStateManager::Instance()->OnEvent(state, message);
    };
    receivers.mainUI = TellIfPresent<UIManager>;
    receivers.popups = TellIfPresent<UIPopupManager>;
    // The tutorial state is asked for at every message, so the manager starts and stops hearing
    // the bus along with it.
    receivers.tutorial = [](EventMessage& message) {
        if (DataManager::GameData().IsTutorial()) TellIfPresent<TutorialManager>(message);
    };
    // The guide gets only the messages it says it is listening for, so presence has to be checked
    // before that question can be put.
    receivers.guide = [](EventMessage& message) {
        if (UIGuideManager::IsValid() && UIGuideManager::Instance()->IsListening(message)) {
            TellIfPresent<UIGuideManager>(message);
        }
    };
    receivers.popovers = TellIfPresent<UIPopoverManager>;
}

void ConnectCore(CoreLinks& links) {
    // Reads the state at each call; a value taken while connecting would go stale at the first
    // change.
    links.currentGameState = [] { return DataManager::GameData().CurrentGameState; };
    links.localize = Localize;
    // The amount is worked out from the user's data at each call, so a changed recovery rate
    // counts from the next one.
    links.recoverMana = [] {
        UserData& user = DataManager::UserData();
        GameData_User_Extensions::AddMP(user, GameData_User_Extensions::GetMpRecovery(user));
    };
    links.checkRemainDay = [] { GameManager::Instance()->CheckRemainDay(); };
}

void ConnectData(DataHooks& hooks) {
    hooks.OnRenewalNotice = [](eNoticeIconType type) { NoticeIconManager::Instance()->OnRenewalNotice(type); };
    hooks.OnRenewalJewel = [] {
        if (UIManager::IsValid()) UIManager::Instance()->Menu->OnRenewalJewel();
    };
    hooks.OnRenewalMedal = [] {
        if (UIManager::IsValid()) UIManager::Instance()->Menu->OnRenewalMedal();
    };
    hooks.SetLogEvent = [](std::string_view key) { LogManager::SetEvent(LogData::Create(key)); };
    hooks.Localize = Localize;
    hooks.GetCloudText = [](std::string_view key) { return GameServiceManager::Instance()->ReadCloudStore(key); };
}

}  // namespace

// CoreLinks and DataHooks are reached through Current, so an engine must exist by now, and each
// new engine needs its own call.
void Wiring::Connect() {
    ConnectBus(CoreLinks::Current().receivers);
    ConnectCore(CoreLinks::Current());
    ConnectData(DataHooks::Current());
    Physics::LetLayersMeet(LayerName::Character, LayerName::Monster);
}
