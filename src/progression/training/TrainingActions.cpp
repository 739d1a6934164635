/*
 * Gathers the follow-up work of a training level: counting it for quests, logging it and telling
 * the screens. The functions keep no state and do not raise the level themselves, so callers
 * change the training first and then call them.
 */
#include "progression/training/TrainingActions.h"

#include "TableKeys/Training.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/training/TrainingData.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"

using namespace TableKeys;

namespace TrainingActions {

// The type starts at 0 and only three keys replace it: the gold training reports 2, for instance,
// and a wave training stays at 0.
void CountForQuests(const TrainingData& training) {
    int type = 0;
    if (training.Key == Training_Atk_350010001) type = 1;
    if (training.Key == Training_Gold_350010003) type = 2;
    if (training.Key == Training_Hp_350010002) type = 3;
    DataManager::GameData().OnEventQuest(eQuestTimingType::TrainingUpgrade, type, 0, 1, 1);
}

// The price is passed in by the caller, while the total level is read at the time of the call, so
// logging after the level change records the new total.
void Log(std::string_view eventKey, const TrainingData& training, std::uint64_t price) {
    LogManager::SetEvent(LogData::Create(eventKey).SetParametor(
        {{LogParameterName::TRAINING_TYPE, training.Key},
         {LogParameterName::TRAINING_MEDAL_PRICE, price},
         {LogParameterName::TRAINING_ALL_LEVEL, DataManager::GameData().GetTrainingAllLevelName()}}));
}

void OnLevelChanged(const TrainingData& training, bool isFirstLevel) {
    const eMessage message = isFirstLevel ? eMessage::OnTrainingGain : eMessage::OnTrainingUpgrade;
    // Skipped for a first level, because the card's Gain has already run UpdateUnLock by then.
    if (!isFirstLevel) GameData_TrainingData_Extensions::UpdateUnLock(training);
    // Only the wave training changes what the battle shows.
    if (training.Key == Training_Wave_350030007) EventManager::Instance()->OnEvent(eGameState::World, message);
    EventManager::Instance()->OnEvent(eGameState::Training, message);
    using enum eNoticeIconType;
    NoticeIconManager::Instance()->OnRenewalNotice({TrainingTab, TrainingSubTab});
}

}  // namespace TrainingActions
