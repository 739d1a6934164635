/*
 * Runs a boss challenge from its start event to the result popup, passing the phases on to the
 * battlefield and the factory. OnEvent drives it: the start event brings in the boss, a full row
 * of chests kills it, and its death ends the battle and opens the result. Closing the result leads
 * through OnExit to BossChallengeRun, which restarts the game in the world. Meanwhile a looping
 * timer, started on entry, refills the mana held in GameData.
 */
#include "modes/bosschallenge/StageStateBossChallenge.h"

#include <algorithm>

#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/bus/EventManager.h"
#include "core/fsm/StateID.h"
#include "core/scene/CameraManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"
#include "modes/bosschallenge/BossChallengeRun.h"
#include "modes/bosschallenge/StageBossChallengeBattle.h"
#include "modes/bosschallenge/StageBossChallengeFactory.h"
#include "modes/bosschallenge/result/UIBossChallengeResultPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"

REGISTER_COMPONENT(StageStateBossChallenge);

namespace {

constexpr std::string_view kManaTimerKey = "BossChallengeMP";

// One tick of the mana timer. The gain is the table's amount times the skin effect, and the clamp
// stops it at the maximum: 95 mana and a gain of 10 under a maximum of 100 leave 100. The event
// goes out even if the mana was already full.
void RecoverMana() {
    GameData& game = DataManager::GameData();
    const float gain = DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY) *
                       game.GetSkinEffectValue(eSkinSetEffectType::RaidMPRecoveryRate);
    const float most = DataManager::GetDefineValue(TableKeys::Define_MANA_MAX);
    game.CurrentBossChallengeMP = std::clamp(game.CurrentBossChallengeMP + gain, 0.0f, most);
    EventManager::Instance()->OnEventBattle(eMessage::OnEnterWorldSkill);
}

void SetMenuShown(bool isShown) {
    UIManager::Instance()->Menu->GetNode()->SetActive(isShown);
}

}  // namespace

void StageStateBossChallenge::Bind(Binder& bind) {
    BaseStageStateBattleField::Bind(bind);
    bind.Field("Battle", Battle);
    bind.Field("Factory", Factory);
}

BaseStageBattle* StageStateBossChallenge::BaseBattle() const {
    return Battle;
}

BaseStageFactory* StageStateBossChallenge::BaseFactory() const {
    return Factory;
}

void StageStateBossChallenge::OnStart() {
    BaseStageStateBattleField::OnStart();
    Factory->OnStart();
    Battle->OnStart();
}

void StageStateBossChallenge::OnEnter() {
    BaseStageStateBattleField::OnEnter();
    Factory->OnEnter();
    Battle->OnEnter();
    StartManaTimer();
}

// The timer lives in TimerManager under a fixed key, which is how OnRenewal finds it again to stop
// it.
void StageStateBossChallenge::StartManaTimer() const {
    const float interval = DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY_SECOND_RAID);
    TimerManager::Instance()
        ->SetTimerRuntime(kManaTimerKey, 0, interval)
        ->SetLoop(eTimerLoopType::Loop)
        ->AddComplete(RecoverMana)
        ->OnBuild();
}

void StageStateBossChallenge::OnEnterComplete() {
    SoundManager::OnPlay(TableKeys::Sound_BGMMain8);
    CameraManager::Instance()->EnableCameraFX();
}

void StageStateBossChallenge::OnLeave() {
    CameraManager::Instance()->DisableCameraFX();
    Battle->OnLeave();
}

// A renewal of every state stops the mana for the rest of the run; entering again starts it.
void StageStateBossChallenge::OnRenewal() {
    BaseStageStateBattleField::OnRenewal();
    Factory->OnRenewal();
    Battle->OnRenewal();
    TimerManager* timers = TimerManager::Instance();
    // Tested first because the timer may not be running, as on a second renewal after the first
    // has stopped it.
    if (timers->IsTimer(kManaTimerKey)) timers->StopTimer(kManaTimerKey);
}

void StageStateBossChallenge::OnClear() {
    Factory->OnClear();
    Battle->OnClear();
}

void StageStateBossChallenge::OnEvent(EventMessage& message) {
    BaseStageStateBattleField::OnEvent(message);
    UnitManager* units = UnitManager::Instance();
    switch (message.Id()) {
        case eMessage::OnBossChallengeDamage:
            // The chest that fills the row fells the boss at once.
            if (!DataManager::GameData().IsBossChallengeRewardBoxFull()) break;
            // This only puts the boss into its dying state; ending the battle is left to the
            // OnDeadMonster case. The IsDead test keeps later hits from starting the death again.
            if (BaseUnit* boss = units->GetMonster(); boss && !boss->IsDead()) boss->SetState(UnitStateID::Die);
            break;
        case eMessage::OnDeadMonster:
            // A death ends the battle only when UnitManager has no monster left.
            if (!units->IsMonster()) EndBattle(message.GetData<BaseUnit>(0));
            break;
        case eMessage::OnStartBattle:
            // A start event is ignored while a boss stands, so that a second one is not spawned
            // beside it.
            if (!units->IsMonster()) StartBattle();
            break;
        // The factory gets just the messages that no case above has taken.
        default: Factory->OnEvent(message); break;
    }
}

void StageStateBossChallenge::StartBattle() {
    Battle->OnStartBattle();
    // The clock waits for the screen's opening banners.
    DataManager::GameData().StageEnterTime = -1;
    // Hidden for the length of the fight; EndBattle brings the menu back.
    SetMenuShown(false);
}

void StageStateBossChallenge::EndBattle(BaseUnit* /*unit*/) {
    SetMenuShown(true);
    UIPopupManager::Instance()
        ->AddPopup<UIBossChallengeResultPopup>()
        ->OnExitCallback([this](UIBossChallengeResultPopup* result) {
            result->OnExitCallback({});
            OnExit();
        })
        ->OnBuild();
    // The chests and the relic they may hold reach the save together, before the result has shown them.
    DataManager::GameData().GrantBossChallengeBoxList();
    // Has to follow the grant, or the save would go out without the chests.
    DataManager::SaveData(0);
}

void StageStateBossChallenge::OnExit() {
    BossChallengeRun::Exit();
}
