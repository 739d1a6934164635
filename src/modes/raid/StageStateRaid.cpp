// The run's life: entry, the mana clock, waves, the outcome and its rewards. The way on from the result is at the end.
#include "modes/raid/StageStateRaid.h"

#include "TableKeys/Define.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/bus/EventManager.h"
#include "core/scene/CameraManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/camera/CameraControl.h"
#include "engine/scene/Binder.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/raid/RaidRun.h"
#include "modes/raid/StageRaidBattle.h"
#include "modes/raid/StageRaidFactory.h"
#include "modes/raid/lobby/UIRaidPopup.h"
#include "modes/raid/result/UIRaidResultPopup.h"
#include "modes/raid/tickets/UIRaidTicket.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(StageStateRaid);

using namespace TableKeys;
namespace Rules = GameData_User_Extensions;

namespace {

constexpr float kCameraBottom = -62;
constexpr float kSecondsBetweenWaves = 0.2f;
// OnNextWave starts its routine under this tag, and OnClear kills it by the same tag.
constexpr std::string_view kNextWaveTag = "NextWave";
constexpr std::string_view kParameterRaidType = "RaidType";
constexpr std::string_view kParameterRaidLevel = "RaidLevel";

// The places of the reward lists' figures.
enum RewardSlot : std::size_t { kGoldFactor = 0, kJewels = 1, kRaidJewels = 2, kGoods = 3 };

// A list too short for the slot pays 0: with two values in it, kGoods, the fourth place, gives 0
// instead of reading past the end.
float RewardAt(std::string_view key, RewardSlot slot) {
    const auto& values = DataManager::GetDefineValueList(key);
    return slot < values.size() ? values[slot] : 0;
}

// The fraction is cut off, not rounded: 2.9 counts as 2.
int CountAt(std::string_view key, RewardSlot slot) {
    return static_cast<int>(RewardAt(key, slot));
}

// These names go out as the RaidType parameter of the log events, so changing one splits the
// figures for that raid. A value outside the three cases gives an empty name.
std::string_view RaidTypeName(eRaidType type) {
    switch (type) {
        case eRaidType::Hydragon: return "Hydragon";
        case eRaidType::FrostQueen: return "FrostQueen";
        case eRaidType::MagmaLord: return "MagmaLord";
    }
    return "";
}

std::string_view MusicOf(eRaidType type) {
    switch (type) {
        case eRaidType::MagmaLord: return Sound_BGMMain6;
        case eRaidType::FrostQueen: return Sound_BGMMain5;
        default: return Sound_BGMMain4;
    }
}

// What an outcome's list pays, before any bonus.
struct Payout {
    // The order of these fields matters: PayoutOf fills them by position and the outcome methods
    // unpack them by position. The last two are both int, so swapping them would still compile and
    // would pay one as the other.
    Infinite gold;
    int raidJewels = 0;
    int goods = 0;
};

Payout PayoutOf(std::string_view key) {
    // The gold is the raid's base amount times the list's factor: a base of 1000 and a factor of
    // 0.5 pay 500. Jewels have no place here because only the first-clear list is read for them.
    return {DataManager::GameData().GetRaidRewardGold() * RewardAt(key, kGoldFactor), CountAt(key, kRaidJewels),
            CountAt(key, kGoods)};
}

void LogRaid(std::string_view event, const RaidStageData& raid) {
    LogManager::SetEvent(LogData::Create(event).SetParametor(
        {{kParameterRaidType, RaidTypeName(GameData_Raid_Extensions::GetRaidType(raid))},
         {kParameterRaidLevel, raid.level}}));
}

// The wave starts through the event, not by a direct call, so it passes the checks in OnEvent and
// StartBattle after the pause, when the run may already be decided.
Routine SendNextWave() {
    co_await Seconds(kSecondsBetweenWaves);
    EventManager::Instance()->OnEventBattle(eMessage::OnStartBattle);
}

// Undoes the hiding of the menu that StageRaidBattle does at the start of each battle.
void ShowTopBar() {
    UIManager::Instance()->Menu->SetActive(true);
}

// Shared by the next run and the retry. Neither the level nor the ticket is touched here, so the
// caller settles both first.
void RestartRaid() {
    UIPopupManager::Instance()->ClearPopup();
    GameManager::Instance()->OnRestartGame(eGameState::Raid, [] { DataManager::GameData().InitializeData_Raid(); });
}

}  // namespace

void StageStateRaid::Bind(Binder& bind) {
    BaseStageStateBattleField::Bind(bind);
    bind.Field("Battle", Battle);
    bind.Field("Factory", Factory);
}

BaseStageBattle* StageStateRaid::BaseBattle() const {
    return Battle;
}

BaseStageFactory* StageStateRaid::BaseFactory() const {
    return Factory;
}

void StageStateRaid::OnStart() {
    Factory->OnStart();
    Battle->OnStart();
}

void StageStateRaid::OnEnter() {
    BaseStageStateBattleField::OnEnter();
    Factory->OnEnter();
    Battle->OnEnter();
    StartManaTimer();

    // The raid's data is dereferenced without a test, so a current raid must be chosen before this
    // state is entered.
    LogRaid(LogEvent_Game_Raid_Start, *DataManager::GameData().CurrentRaidData());
}

void StageStateRaid::OnEnterComplete() {
    SoundManager::OnPlay(MusicOf(DataManager::GameData().CurrentRaidType()));
    CameraManager::Instance()->EnableCameraFX();
    CameraManager::Instance()->NumericBoundaries->bottom = kCameraBottom;
}

// The clock stops with the run, not with a renewal: the renewal on resume would starve the rest of the run of mana,
// and a clock left running would go on feeding the skill bar of whatever battle came next.
void StageStateRaid::OnLeave() {
    CameraManager::Instance()->DisableCameraFX();
    Battle->OnLeave();
    TimerManager::Instance()->StopTimer(kManaTimerKey);
}

void StageStateRaid::OnClear() {
    // A wave still waiting out its pause would otherwise send its start event after the stage has
    // been cleared.
    KillRoutines(kNextWaveTag);
    TimerManager::Instance()->StopTimer(kManaTimerKey);
    Factory->OnClear();
    Battle->OnClear();
}

void StageStateRaid::OnRenewal() {
    Factory->OnRenewal();
    Battle->OnRenewal();
}

// Runs from 0 to the raid's recovery time over and over, and each completion is one mana tick.
// OnLeave and OnClear stop it by its key.
void StageStateRaid::StartManaTimer() {
    TimerManager::Instance()
        ->SetTimerRuntime(kManaTimerKey, 0, DataManager::GetDefineValue(Define_MANA_RECOVERY_SECOND_RAID))
        ->SetLoop(eTimerLoopType::Loop)
        ->AddComplete({this, &StageStateRaid::OnManaTick})
        ->OnBuild();
}

void StageStateRaid::OnManaTick() {
    GameData& game = DataManager::GameData();
    const float recovery = DataManager::GetDefineValue(Define_MANA_RECOVERY) *
                           game.GetSkinEffectValue(eSkinSetEffectType::RaidMPRecoveryRate);
    // The sum is held between 0 and the maximum: with a maximum of 100, a gain of 5 on 98 ends at
    // 100. The skin effect is a factor, not an addition, so a value of 1.2 turns a gain of 5 into
    // 6.
    game.CurrentRaidMP = std::clamp(game.CurrentRaidMP + recovery, 0.0f, DataManager::GetDefineValue(Define_MANA_MAX));
    // Sent on every tick, even when the mana was already full and did not change.
    EventManager::Instance()->OnEventBattle(eMessage::OnEnterWorldSkill);
}

void StageStateRaid::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnStartBattle:
            // A start event that comes while a monster is still on the field is ignored, so two
            // monsters are never started at once from here.
            if (!UnitManager::Instance()->IsMonster()) StartBattle();
            break;
        case eMessage::OnDeadMonster:
            // The wave ends only when no monster is left.
            if (UnitManager::Instance()->IsMonster()) break;
            // Once the run is decided, a late death must not open a second result or pay again.
            // This is what lets OnGiveUp kill the monster without EndBattle following.
            if (DataManager::GameData().RaidBossState != eBossState::None) break;
            EndBattle(message.GetData<BaseUnit>(0));
            break;
        case eMessage::OnRaidFailClick: OnGiveUp(); break;
        // Whatever the raid does not handle itself goes on to the factory.
        default: Factory->OnEvent(message); break;
    }
}

void StageStateRaid::StartBattle() {
    if (DataManager::GameData().RaidBossState != eBossState::None) return;
    Battle->OnStartBattle();
}

void StageStateRaid::EndBattle(BaseUnit* unit) {
    const auto* monster = dynamic_cast<UnitMonster*>(unit);
    // A message with no unit, or with one that is not a monster, ends here and changes nothing.
    if (!monster) return;
    GameData& game = DataManager::GameData();
    // A boss that outlives its time limit dies with hit points left, by its own timer; one that falls to 0 wins,
    // even when its death comes after the limit.
    if (!monster->IsClear()) game.RaidBossState = eBossState::Fail;
    // Only the raid boss turns a kill into a win. A normal monster or a middle boss that falls to
    // 0 hit points leaves the state at None, which NextProcess takes as the next wave.
    if (game.IsRaidBoss() && game.RaidBossState != eBossState::Fail) game.RaidBossState = eBossState::Success;
    NextProcess();
}

// RaidBossState alone picks the way on, so callers must set it first. Any state other than Fail or
// Success leads to another wave.
void StageStateRaid::NextProcess() {
    switch (DataManager::GameData().RaidBossState) {
        case eBossState::Fail: return OnRaidFail();
        case eBossState::Success: return OnRaidSuccess();
        default: return OnNextWave();
    }
}

void StageStateRaid::OnNextWave() {
    // The count rises before the pause, so the game data already stands at the new wave when the
    // next monster is created.
    DataManager::GameData().CurrentRaidWave += 1;
    Run(SendNextWave(), kNextWaveTag);
}

void StageStateRaid::OnGiveUp() {
    GameData& game = DataManager::GameData();
    // Set before the monster is killed, so that its death finds the run decided, whether the event
    // comes at once or later.
    game.RaidBossState = eBossState::Fail;
    // Its death comes later and is ignored: the run is decided.
    BaseUnit* monster = UnitManager::Instance()->GetMonster();
    // There may be no monster, as between two waves, or one that is already dying; the loss goes
    // ahead in either case.
    if (auto* live = dynamic_cast<UnitMonster*>(monster); live && !live->IsDead()) live->SetState(UnitStateID::Die);
    NextProcess();
}

// Returns the popup with its three ways on attached but not yet built: the caller adds the
// outcome's figures and then calls OnBuild. The callbacks hold this state, so it must still exist
// when one of them is used.
UIRaidResultPopup* StageStateRaid::OpenResult() {
    ShowTopBar();
    auto* popup = UIPopupManager::Instance()->SetPopup<UIRaidResultPopup>();
    popup->OnNextCallback([this](UIRaidResultPopup* result) { OnNextCallback(result); })
        ->OnRetryCallback([this](UIRaidResultPopup* result) { OnRetryCallback(result); })
        ->OnExitCallback([this](UIRaidResultPopup* result) { OnExitCallback(result); });
    return popup;
}

// The first-clear bonus is paid on every win, as the reward lists are balanced for it.
void StageStateRaid::OnRaidSuccess() {
    GameData& game = DataManager::GameData();
    UserData& user = game.userData;
    const auto raid = game.CurrentRaidData();
    const eCoinType coin = GameData_Raid_Extensions::GetCoinType(*raid);
    const auto [gold, raidJewels, goods] = PayoutOf(Define_RAID_REWARD_CLEAR);
    const int bonusJewels = CountAt(Define_RAID_REWARD_FIRSTCLEAR, kJewels);
    const int bonusGoods = CountAt(Define_RAID_REWARD_FIRSTCLEAR, kGoods);

    // The popup gets the base goods and the bonus goods as separate figures, while the account is
    // credited with one sum below.
    OpenResult()
        ->SetGold(gold)
        ->SetRaidJewel(raidJewels)
        ->SetRaidGoods(coin, goods)
        ->SetBonusGoods(coin, bonusGoods)
        ->SetBonusJewel(bonusJewels)
        ->OnBuild();

    GameData_Raid_Extensions::AddResult(*raid, true);
    Rules::AddGold(user, gold, eAddGoldType::None);
    Rules::AddJewel(user, bonusJewels);
    Rules::AddRaidJewel(user, raidJewels);
    // The dice number is added as it is, not as a factor: 10 goods, a bonus of 5 and a dice of 4
    // credit 19.
    Rules::AddRaidElemetalJewel(user, coin, goods + bonusGoods + user.diceNumber);
    // Only a level above the record raises it, so winning an old level again pays but leaves the
    // record and the quest alone. The record is written before the quest event, because the total
    // sent with it has to include the new level.
    if (raid->level < game.CurrentRaidLevel) {
        raid->level = game.CurrentRaidLevel;
        game.OnEventQuest(eQuestTimingType::RaidTotalLevel, 0, 0, 0, game.GetRaidTotalLevel());
    }
    // Saved after the rewards and the record are in place, so that one save holds the whole
    // outcome.
    DataManager::SaveData(0);
    LogRaid(LogEvent_Game_Raid_Clear, *raid);
}

// Pays from the defeat list, with neither a first-clear bonus nor a change to the record. The dice
// number still joins the goods, so 3 goods and a dice of 4 credit 7.
void StageStateRaid::OnRaidFail() {
    GameData& game = DataManager::GameData();
    UserData& user = game.userData;
    const auto raid = game.CurrentRaidData();
    const eCoinType coin = GameData_Raid_Extensions::GetCoinType(*raid);
    const auto [gold, raidJewels, goods] = PayoutOf(Define_RAID_REWARD_DEFEAT);

    OpenResult()->SetGold(gold)->SetRaidJewel(raidJewels)->SetRaidGoods(coin, goods)->OnBuild();

    GameData_Raid_Extensions::AddResult(*raid, false);
    Rules::AddGold(user, gold, eAddGoldType::None);
    Rules::AddRaidJewel(user, raidJewels);
    Rules::AddRaidElemetalJewel(user, coin, goods + user.diceNumber);
    DataManager::SaveData(0);
}

void StageStateRaid::OnNextCallback(UIRaidResultPopup* popup) {
    // Without a ticket nothing else happens: the result stays open with its callbacks intact, and
    // the player can choose again.
    if (!RaidTickets::HasTicketOrOfferSome()) return;
    Rules::SubRaidTicket(DataManager::UserData(), 1);
    // Emptied before the fade, so that a second tap on the same button cannot spend another
    // ticket.
    popup->OnNextCallback({});
    RaidRun::Fade([] {
        // Raised before RestartRaid, so the new run's data is set up with the higher level already
        // in place.
        DataManager::GameData().CurrentRaidLevel += 1;
        RestartRaid();
    });
}

// The same steps as for the next run, except that the level stays as it is. The ticket is spent on
// a retry after a win as well as after a loss.
void StageStateRaid::OnRetryCallback(UIRaidResultPopup* popup) {
    if (!RaidTickets::HasTicketOrOfferSome()) return;
    Rules::SubRaidTicket(DataManager::UserData(), 1);
    popup->OnRetryCallback({});
    UIPopupManager::Instance()->ClearPopup();
    RaidRun::Fade(RestartRaid);
}

void StageStateRaid::OnExitCallback(UIRaidResultPopup* popup) {
    popup->OnExitCallback({});
    // Cleared before the fade's callback opens the lobby, so that this sweep cannot take the
    // lobby's own popup with it. Leaving costs no ticket.
    UIPopupManager::Instance()->ClearPopup();
    RaidRun::Fade(
        [] {
            GameManager::Instance()->OnRestartGame(eGameState::World, {});
            RaidLobby::Open();
        },
        [] { GameStateManager::Instance()->OnChangeState(eGameState::WorldMap); });
}
