#include "flow/offline/OfflineManager.h"

#include "TableKeys/Define.h"
#include "battle/units/FellMonster.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/OfflineRewardDue.h"
#include "data/state/user/UserExtensions.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/offline/OfflineRules.h"
#include "flow/offline/UIOfflineRewardPopup.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/state/BaseTutorialState.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace User = GameData_User_Extensions;

namespace {

// Sends the request until the count is spent or the board refuses; tells whether any was granted.
bool RepeatOnBoard(eMessage request, int& count) {
    const int before = count;
    for (; count > 0; --count) {
        EventMessage message = request;
        EventManager::Instance()->OnEvent(eGameState::Merge, message);
        if (message.GetOutInt(0) != 0) break;
    }
    return count < before;
}

void MergeSilently(int count) {
    SoundManager::SetSFXMute(true);
    OfflineManager::RecursiveOfflineMerge(count, count);
    SoundManager::UpdateSoundMute();
}

bool IsMaxStage(int stage, int bestStage) {
    const float rate = DataManager::GetDefineValue(TableKeys::Define_OFFLINE_MAX_STAGE_RATE);
    return stage >= CeilToInt(rate * static_cast<float>(bestStage));
}

}  // namespace

void OfflineManager::OnOfflineProcess() {
    OnRecovertMp();
    OnOfflinePopup();
    GameData_User_Extensions::StampOfflineTime(DataManager::UserData(), DataManager::GameData().IntervalTime);
}

void OfflineManager::OnRecovertMp() {
    UserData& user = DataManager::UserData();
    if (const int minutes = User::UpdateOfflineRecoveryMp(user); minutes > 0) User::AddMP(user, minutes);
    EventManager::Instance()->OnEventBattle(eMessage::OnEnterWorldSkill);
}

// A tutorial's lock screen would lie over the welcome back, and its hole point at what the popup covers: nothing
// could be tapped. The tutorial ends unfinished, as at a relaunch, and begins again where it began. The first one is
// left alone: it holds every save back until it is over.
void OfflineManager::StepTutorialAside() {
    const auto running = static_cast<eTutorialState>(DataManager::UserData().currentTutorialState);
    BaseTutorialState* tutorial = TutorialManager::Instance()->RunningState();
    if (tutorial && running != eTutorialState::Clicker) tutorial->OnClose();
}

void OfflineManager::OnOfflinePopup() {
    UserData& user = DataManager::UserData();
    if (!User::IsOfflineReward(user)) return;

    const int stage = User::GetOfflineStage(user);
    const float seconds = User::GetOfflineSecond(user);
    const int pieces = User::GetOfflinePiece(user);
    const Infinite gold = User::GetOfflineRewardGold(user, stage) * OfflineRules::GoldBoosterFactor(user, seconds) *
                          OfflineRules::GoldGearFactor(user, seconds);
    if (ContentUnlockManager::Instance()->IsContentUnlockable(eContentUnlock::AutoMerge)) {
        MergeSilently(OfflineRules::MergeCount(user, seconds));
    }

    StepTutorialAside();
    // Owed from here on, whatever becomes of the popup.
    OfflineRewardDue::Owe(user, gold);
    UIPopupManager::Instance()
        ->AddPopup<UIOfflineRewardPopup>()
        ->SetStage(user.stageData.currentStage, stage)
        ->SetTime(TimeSpan::FromSeconds(seconds))
        ->SetGold(gold)
        ->SetPiece(pieces)
        ->SetMaxStage(IsMaxStage(stage, user.stageData.bestStage))
        ->OnBuild();
    Increase(user.offlineRewardCount);

    GameManager::Instance()->CheckRemainDay();
    User::AddNormalPiece(user, pieces);
    user.stageData.currentStage = stage;
    // It belongs to the stage that the player left. A raid's or a boss challenge's monster is no stage's, and felling
    // it would count that fight as won.
    if (DataManager::GameData().GetCurrentBattleState() == eGameState::World) FellMonster();
    GameStateManager::Instance()->OnRenewal();
}

void OfflineManager::RecursiveOfflineMerge(int autoCreateCount, int autoMergeCount) {
    for (bool isMoving = true; isMoving;) {
        const bool hasCreated = RepeatOnBoard(eMessage::OnCreateMergeStone, autoCreateCount);
        const bool hasMerged = RepeatOnBoard(eMessage::OnAutoMerge, autoMergeCount);
        isMoving = hasCreated || hasMerged;
    }
}
