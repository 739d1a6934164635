// The loop of battles, and the progress through waves and stages. The prompts are in StageStateWorldPrompts.cpp.
#include "battle/world/StageStateWorld.h"

#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "battle/world/ProgressReports.h"
#include "battle/world/StageWorldBattle.h"
#include "battle/world/WorldBattleSkin.h"
#include "core/bus/EventManager.h"
#include "core/scene/CameraManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "factory/StageWorldFactory.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "tutorial/guide/UIGuideManager.h"
#include "ui/framework/popups/UIPopupManager.h"

#include "TableKeys/Define.h"
#include "TableKeys/Skill.h"

REGISTER_COMPONENT(StageStateWorld);

namespace {

constexpr float kCameraBottom = -60;
constexpr float kSecondsBetweenBattles = 0.2f;
constexpr std::string_view kNextBattleTag = "NextBattle";

Routine StartNextBattle() {
    co_await Seconds(kSecondsBetweenBattles);
    EventManager::Instance()->OnEventBattle(eMessage::OnStartBattle);
}

// False when there is no package to offer.
bool OfferFloatingPackage() {
    GameData& game = DataManager::GameData();
    game.SetShowFloatingPackage();
    const auto package = game.GetShowFloatingData(true);
    if (!package) return false;
    package->dataTime = UtilTime::Now();
    const StageData& stage = DataManager::StageData();
    if (stage.bestStage == stage.currentStage) EventManager::Instance()->OnEvent(eMessage::RenewalPackageNotice);
    return true;
}

}  // namespace

void StageStateWorld::Bind(Binder& bind) {
    BaseStageStateBattleField::Bind(bind);
    bind.Field("Battle", Battle);
    bind.Field("Factory", Factory);
}

BaseStageBattle* StageStateWorld::BaseBattle() const {
    return Battle;
}

BaseStageFactory* StageStateWorld::BaseFactory() const {
    return Factory;
}

void StageStateWorld::OnStart() {
    UIPopupManager::Instance()->OnClosePopup = [this](UIBasePopup* popup) { CallbackClosePopup(popup); };
    DataManager::GameData().UpdateRelicWaveDecrease();
    Factory->OnStart();
    Battle->OnStart();
    UIGuideManager::Instance()->OnGuide(DataManager::UserData().currentGuideNumber);
}

void StageStateWorld::OnEnter() {
    BaseStageStateBattleField::OnEnter();
    Factory->OnEnter();
    Battle->OnEnter();
}

void StageStateWorld::OnEnterComplete() {
    CameraManager::Instance()->EnableCameraFX();
    CameraManager::Instance()->NumericBoundaries->bottom = kCameraBottom;
    RunPromptChain();
    if (IsPlayerFree()) ContentUnlockManager::Instance()->UnlockTiming(eUnlockTiming::OnWorldTab);
}

void StageStateWorld::OnLeave() {
    CameraManager::Instance()->DisableCameraFX();
    Battle->OnLeave();
}

void StageStateWorld::OnRenewal() {
    Factory->OnRenewal();
    Battle->OnRenewal();
}

void StageStateWorld::OnClear() {
    KillRoutines(kNextBattleTag);
    Factory->OnClear();
    Battle->OnClear();
}

void StageStateWorld::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnSkillSlotClick: OnEventSkillSlotClick(message.GetData<SkillSlotData>(0)); break;
        case eMessage::OnRenewalWorldGold: Factory->OnRenewalFactoryLineUI(); break;
        case eMessage::OnStartBattle:
            if (!UnitManager::Instance()->IsMonster()) StartBattle();
            break;
        case eMessage::OnDeadMonster:
            if (UnitManager::Instance()->IsMonster()) break;
            EndBattle(message.GetData<BaseUnit>(0));
            Run(StartNextBattle(), kNextBattleTag);
            break;
        case eMessage::OnFairyAtkBoosterEffect:
            Battle->OnFairyAtkBoosterEffect();
            Factory->OnRenewalFactoryLineUI();
            break;
        default: Factory->OnEvent(message); break;
    }
}

void StageStateWorld::OnEventSkillSlotClick(const SkillSlotData* slotData) {
    if (!slotData || GameData_SkillSlotData_Extensions::IsEmpty(*slotData)) return;
    const TableSkillData* skill = DataManager::GetTableSkillData(slotData->skillData->Key);
    if (!skill || skill->Key != TableKeys::Skill_StatueGold_251010005) return;
    if (DataManager::UserData().mp >= DataManager::GameData().GetSkinEffectSkillMpCost(skill->mpCost)) {
        Battle->BattleSkin->OnEnterEldorado();
    }
}

void StageStateWorld::StartBattle() {
    BaseUnit* enemy = UnitManager::Instance()->GetMonster();
    const bool isGoldStatue = enemy && !dynamic_cast<UnitMonster*>(enemy);
    if (!isGoldStatue) Battle->OnStartBattle();
}

void StageStateWorld::EndBattle(BaseUnit* unit) {
    const auto* monster = dynamic_cast<UnitMonster*>(unit);
    if (!monster) return;
    const MonsterData& data = *monster->MonsterData;
    if (data.monsterType == eMonsterType::Special && !monster->IsClear()) return NextStage();

    if (MonsterDataExtensions::IsBossMonster(data)) {
        StageData& stage = DataManager::StageData();
        if (!monster->IsBeatenInTime()) {
            stage.bossState = eBossState::Fail;
            stage.bossType = eBossType::None;
            stage.currentWave = 1;
            return;
        }
        stage.bossState = eBossState::Success;
    }
    if (!monster->IsClear()) return;

    GameData_User_Extensions::AddNormalPiece(DataManager::UserData(), MonsterDataExtensions::GetNormalPeice(data));
    CheckLevelUpEffect();
    NextStage();
}

void StageStateWorld::NextStage() {
    GameData& game = DataManager::GameData();
    UserData& user = game.userData;
    user.bestGold_inf = std::max(user.bestGold_inf, user.gold_inf);

    if (!StageDataExtensions::CanNextWave(user.stageData)) return OnStageCleared();
    if (user.stageData.bossType == eBossType::Stage) {
        game.UpdateFactoryLineListAbility();
        user.bestFactoryLinePower_inf = std::max(user.bestFactoryLinePower_inf, game.FactoryLineListPower());
        ProgressReports::StageBossStart();
    }
}

void StageStateWorld::OnStageCleared() {
    GameData& game = DataManager::GameData();
    StageData& stage = DataManager::StageData();
    const int oldBestStage = stage.bestStage;
    StageDataExtensions::CanNextStage(stage);
    ProgressReports::StageClear();
    EventManager::Instance()->OnEvent(eMessage::OnNextStage);
    game.OnEventQuest(eQuestTimingType::StageUp, 0, 0, 1, stage.currentStage);

    if (stage.bestStage > oldBestStage) {
        ProgressReports::BestStage(oldBestStage);
        if (ContentUnlockManager::Instance()->IsContentUnlockable(eContentUnlock::AdventureMap)) {
            NoticeIconManager::Instance()->OnRenewalNotice(
                {eNoticeIconType::WorldAdventure, eNoticeIconType::WorldTab});
        }
    }
    if (game.CurrentGameState != eGameState::Training) {
        EventManager::Instance()->OnEvent(eMessage::OnRenewalVacationPopup);
    }

    const float stagesPerWorld = DataManager::GetDefineValue(TableKeys::Define_STAGE_COUNT);
    const bool isNewWorld = std::fmod(static_cast<float>(stage.currentStage), stagesPerWorld) == 1;
    if (isNewWorld && !OfferFloatingPackage()) return;
    CheckRequestReview();
    if (IsPlayerFree()) ContentUnlockManager::Instance()->UnlockTiming(eUnlockTiming::StageUp);
}
