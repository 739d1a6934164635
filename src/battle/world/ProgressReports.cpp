#include "battle/world/ProgressReports.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "flow/services/account/GameServiceManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"

#include "TableKeys/LogEvent.h"

namespace {

using namespace LogParameterName;

// Up to these, each stage and each level has an event of its own.
constexpr int kLastNamedStage = 60;
constexpr int kLastNamedLevel = 15;

std::vector<LogParameter> Growth() {
    GameData& game = DataManager::GameData();
    const UserData& user = game.userData;
    return {{FACTORY_POWER, static_cast<double>(game.FactoryPower())},
            {BEST_PIECE_GRADE, user.discoveryMergeItemStep},
            {ACCRUE_NORMAL_ITEM_DRAW_COUNT, user.normalItemDrawCount},
            {ACCRUE_HIGH_ITEM_DRAW_COUNT, user.highItemDrawCount},
            {TRAINING_ALL_LEVEL, game.GetTrainingAllLevelName()}};
}

std::vector<LogParameter> HeroLevels() {
    constexpr std::array kNames{HERO_MAX_LEVEL_1, HERO_MAX_LEVEL_2, HERO_MAX_LEVEL_3, HERO_MAX_LEVEL_4,
                                HERO_MAX_LEVEL_5, HERO_MAX_LEVEL_6, HERO_MAX_LEVEL_7, HERO_MAX_LEVEL_8};
    const auto& lines = DataManager::GameData().FactoryLineDataList();
    std::vector<LogParameter> levels;
    for (std::size_t i = 0; i < std::min(kNames.size(), lines.size()); ++i) {
        levels.emplace_back(kNames[i], lines[i]->bestLevel);
    }
    return levels;
}

}  // namespace

namespace ProgressReports {

void StageBossStart() {
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_StageBoss_Start));
}

void StageClear() {
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_StageBoss_Clear));
    GameServiceManager::Instance()->ReportLeaderboard(GameServiceGlobalID::TotalStage,
                                                      DataManager::StageData().totalStage);
}

void BestStage(int oldBestStage) {
    const int bestStage = DataManager::StageData().bestStage;
    GameServiceManager::Instance()->ReportLeaderboard(GameServiceGlobalID::BestStage, bestStage);
    LogManager::SetEvent(
        LogData::Create(TableKeys::LogEvent_Game_Check_BestStage).SetParametor(Growth()).AddParametor(HeroLevels()));
    if (oldBestStage <= kLastNamedStage) {
        LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Stage).SetNumber({bestStage}));
    }
}

void UserLevel() {
    const UserData& user = DataManager::UserData();
    if (user.level <= kLastNamedLevel) {
        LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_UserLV).SetNumber({user.level}));
    }
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Check_UserLevel)
                             .SetParametor(Growth())
                             .AddParametor({{SKILL_DRAW_COUNT, user.skillDrawCount}})
                             .AddParametor(HeroLevels()));
}

}  // namespace ProgressReports
