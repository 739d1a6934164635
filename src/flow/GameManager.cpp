#include "flow/GameManager.h"

#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "battle/affects/AffectManager.h"
#include "battle/skills/SkillManager.h"
#include "battle/units/UnitManager.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/offline/OfflineManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/states/GameStateManager.h"
#include "flow/states/StageManager.h"
#include "flow/title/SaveRecoveryNotice.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(GameManager);

namespace {

constexpr float kFirstStampSeconds = 1;
constexpr int kLastRetentionDay = 30;

void ResetDailyCounters(UserData& user) {
    user.rvRewardCount = 0;
    user.vacationTravelCount = std::min(user.vacationTravelCount, 0);
    user.raidTicket = std::max(user.raidTicket, GameData_User_Extensions::GetMaxRaidTicket(user));
    user.pvpTicket = std::max(user.pvpTicket, GameData_User_Extensions::GetMaxPvPTicket(user));
    user.raidTicket1PurchaseCount = user.raidTicket2PurchaseCount = 0;
    user.diceCount = user.diceNumber = 0;
    user.pvpADTicket = 0;
    FactoryDataExtensions::SetPvPHero(user.pvpPickHero);
    user.adBoosterCount = user.boosterCount = 0;
    user.VacaationPackageFreeCount = 0;
    user.isShowBooster = user.todayLeaguePack = false;
    user.bossChallengeTicketAdsCount = user.bossChallengeTicketBuyCount = 0;
    user.relicDailyRefreshCount = 0;
    for (const auto& challenge : user.bossChallengeList) challenge->enterCount = 0;
}

}  // namespace

void GameManager::Start() {
    TimerManager::Instance()->OnStart();
    GameStateManager::Instance()->OnStart();
    UIManager::Instance()->OnStart();
    StageManager::Instance()->OnStartBattle();
    OfflineManager::Instance()->OnOfflineProcess();
    // Over the time-away reward, which belongs to the copy that the game goes on from.
    SaveRecoveryNotice::ShowIfAny();
    GameStateManager::Instance()->OnEnter();
    SoundManager::OnPlay(TableKeys::Sound_BGMMain1);
    DataManager::SaveData(kFirstStampSeconds);
    CheckRemainDay();
    isPlaying = true;
}

// A game in the background may be ended by the system without another word, and a quit is the player's last word: in
// both, what was played since the save loop last wrote would be lost, so it is written now.
void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (isPlaying) DataManager::GameData().SaveData();
        return;
    }
    OfflineManager::Instance()->OnOfflineProcess();
}

void GameManager::OnApplicationQuit() {
    if (isPlaying) DataManager::GameData().SaveData();
    MonoSingletonDontDestory::OnApplicationQuit();
}

void GameManager::CheckRemainDay() {
    UserData& user = DataManager::UserData();
    const int day = GameData_User_Extensions::GetPassDay(user, user.startTime);
    if (user.remainDay >= day) return;

    if (user.remainDay <= kLastRetentionDay) {
        LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Retention_Return_Day)
                                 .SetNumber({user.remainDay})
                                 .SetParametor({{LogParameterName::RETURN_COUNT, user.offlineRewardCount}}));
    }
    ResetDailyCounters(user);
    user.remainDay = day;
    DataManager::GameData().CheckSeason();
}

void GameManager::OnRestartGame(eGameState startState, const Method::FunctionVoid& onDataReflash) {
    SoundManager::OnPlay(TableKeys::Sound_BGMMain1);
    SoundManager::UpdateSoundMute();
    DataManager::GameData().isAutoBossEnter = true;
    // Clearing the colosseum's place also counts the time away and empties the battle's pools.
    GameStateManager::Instance()->OnClear();
    if (onDataReflash) {
        // Gold in flight was won by the game that ends here, and must not land in the one that replaces it.
        UIParticleManager::DropAll();
        onDataReflash();
    }

    if (UnitManager::IsValid()) UnitManager::Instance()->DestroyAllUnit();
    SkillManager::Instance()->OnClear();
    AffectManager::Instance()->OnClear();

    GameStateManager::Instance()->OnChangeState(startState);
    StageManager::Instance()->OnStartBattle();
    UIManager::Instance()->OnRenewalGoods();
    NoticeIconManager::Instance()->OnRenewalNoticeTabs();
    EventManager::Instance()->OnEvent(eMessage::OnRestartComplete);
}
