#include "flow/states/SimpleStageStates.h"

#include "core/scene/CameraManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/training/TrainingData.h"
#include "engine/scene/Binder.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/items/TutorialStateItemDraw.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(StageStateWorldMap);
REGISTER_COMPONENT(StageStateSkill);
REGISTER_COMPONENT(StageStateTraining);
REGISTER_COMPONENT(StageStateShop);

namespace {

// A tab's tutorial points at the tab itself: under a popup that came along, such as a draw's reveal, its hole would lie
// beneath it and its lock screen over it. It waits for a visit with nothing in front.
void TeachOnce(eTutorialState tutorial) {
    if (DataManager::GameData().IsTutorialComplete(tutorial) || !UIPopupManager::Instance()->IsEmptyPopup()) return;
    TutorialManager::Instance()->OnTutorial(tutorial, true);
}

}  // namespace

void StageStateWorldMap::OnEnter() {
    BaseStageState::OnEnter();
    using enum eNoticeIconType;
    NoticeIconManager::Instance()->OnRenewalNotice(
        {WorldAdventure, WorldJewelMiner, WorldAdsReward, WorldQuest, WorldMapRaid, WorldMapPvP, BossChallenge});
}

void StageStateWorldMap::OnEnterComplete() {
    TeachOnce(eTutorialState::WorldMap);
    if (!DataManager::GameData().IsTutorial() && UIPopupManager::Instance()->IsEmptyPopup()) {
        ContentUnlockManager::Instance()->UnlockTiming(eUnlockTiming::OnWorldMapTab);
    }
}

void StageStateSkill::OnStart() {
    using enum eNoticeIconType;
    NoticeIconManager::Instance()->OnRenewalNotice({SkillDraw, SkillTab, WorldMapTab});
}

void StageStateSkill::OnEnter() {
    CameraManager::Instance()->SetPosition(GetNode()->Position());
    BaseStageState::OnEnter();
}

void StageStateSkill::OnEnterComplete() {
    if (DataManager::GameData().GetSkillCollectCount() == 0) TeachOnce(eTutorialState::Skill);
}

void StageStateTraining::OnEnterComplete() {
    if (DataManager::UserData().trainingDataGold->level <= 0) TeachOnce(eTutorialState::Training);
}

void StageStateShop::OnEnter() {
    // Far from every other place: the camera jumps there rather than sweeping over them.
    CameraManager::Instance()->SetPosition(GetNode()->Position());
    BaseStageState::OnEnter();
}

void StageStateShop::OnEnterComplete() {
    TeachOnce(eTutorialState::ItemDraw);
}

void StageStateShop::OnLeave() {
    BaseStageState::OnLeave();
    TutorialStateItemDraw::OnLeaveShop();
}
