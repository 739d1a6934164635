// The nine trainings as a whole.
#include "data/state/GameData.h"

#include <algorithm>
#include <array>

#include "TableKeys/Training.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/training/TrainingData.h"

namespace {

using KeyedTraining = std::pair<std::string_view, std::shared_ptr<TrainingData>>;

// Pairs each table key with the user's own record. The pointers are shared, so changes made
// through them land in UserData. Callers dereference them unchecked, so all nine records must
// exist. Another training needs a larger array size as well as its line.
std::array<KeyedTraining, 9> GetAllTrainings(const UserData& user) {
    return {{
        {TableKeys::Training_Gold_350010003, user.trainingDataGold},
        {TableKeys::Training_Hp_350010002, user.trainingDataHp},
        {TableKeys::Training_Atk_350010001, user.trainingDataAtk},
        {TableKeys::Training_Stone_350020004, user.trainingDataStone},
        {TableKeys::Training_ProductSpeed_350020005, user.trainingDataProductSpeed},
        {TableKeys::Training_Medal_350020006, user.trainingDataMedal},
        {TableKeys::Training_Wave_350030007, user.trainingDataWave},
        {TableKeys::Training_AtackSpeed_350030008, user.trainingDataAtackSpeed},
        {TableKeys::Training_Jewel_350030009, user.trainingDataJewel},
    }};
}

}  // namespace

// Meant for fresh data: it puts every lock back to its starting state, which would undo unlocks
// already earned. The key is set before the lock, whose row is looked up by it.
void GameData::InitializeData_Training() {
    for (const auto& [key, training] : GetAllTrainings(userData)) {
        training->Key = key;
        GameData_TrainingJewelData_Extensions::InitializeTrainingLock(*training);
    }
}

// Rebuilds the lookups from the table and the user's records, then refreshes what depends on them.
// Both containers are cleared first, so a second start neither doubles the keys nor keeps old
// records, which emplace would not replace.
void GameData::OnStart_Training() {
    auto rows = DataManager::Instance()->TableTrainingDictionary.Where([](const auto&) { return true; });
    // Screen order is locationNum; rows that share a number keep their table order.
    std::ranges::stable_sort(rows, {}, &TableTrainingData::locationNum);
    TrainingKeyList.clear();
    for (const auto* row : rows) TrainingKeyList.push_back(row->Key);

    TrainingDataDic.clear();
    for (const auto& [key, training] : GetAllTrainings(userData)) TrainingDataDic.emplace(key, training);

    GameData_TrainingProductSpeedData_Extensions::SetValueList(*userData.trainingDataProductSpeed);
    UpdateEffectValue();
    // Credits the jewels mined since the saved stamp, which includes the time the game was closed.
    GameData_TrainingJewelData_Extensions::UpdateJewelMine(*userData.trainingDataJewel);
}

std::shared_ptr<TrainingData> GameData::GetTrainingData(std::string_view key) const {
    const auto found = TrainingDataDic.find(key);
    return found == TrainingDataDic.end() ? nullptr : found->second;
}

// Positions count from 0 in screen order, so 0 is the training with the lowest locationNum.
// Anything out of range gives null.
std::shared_ptr<TrainingData> GameData::GetTrainingData(int position) const {
    if (position < 0 || position >= std::ssize(TrainingKeyList)) return nullptr;
    return GetTrainingData(TrainingKeyList[position]);
}

// An unknown key counts as no effect, so a formula such as the hero's atkSpeed / (effect + 1) is
// left unchanged.
Infinite GameData::GetTrainingEffectValue(std::string_view key) const {
    const auto training = GetTrainingData(key);
    return training ? training->effectValue : 0;
}

const std::vector<float>* GameData::GetTrainingEffectValueList(std::string_view key) const {
    // The cast passes a null on, so an unknown key and a training of another type both end as
    // null. The returned list still belongs to the record.
    const auto* training = dynamic_cast<const TrainingProductSpeedData*>(GetTrainingData(key).get());
    return training ? &training->effectValueList : nullptr;
}

// Levels in screen order, joined by slashes, such as 12/5/0.
std::string GameData::GetTrainingAllLevelName() const {
    std::string levels;
    for (const std::string& key : TrainingKeyList) {
        const auto training = GetTrainingData(key);
        if (!training) continue;
        levels += std::to_string(training->level);
        if (key != TrainingKeyList.back()) levels += '/';
    }
    return levels;
}

// Refreshes effectValue alone; the stone's steps and the mine's slots and seconds are not touched.
void GameData::UpdateEffectValue() {
    for (const auto& [key, training] : GetAllTrainings(userData))
        GameData_TrainingData_Extensions::UpdateEffectValue(*training);
}
