/*
 * Works out what a training costs, what it gives and what it unlocks, from its level and its table
 * row, and keeps the stock of the jewel mine. Rows are found by Key; without one, prices come out
 * as 0 and effects and locks stay as they were. The stored effect does not follow the level by
 * itself, so UpdateAllEffectValues has to run after a change of level, and it picks the formula by
 * the record's type. The mine's stock and time stamp lie in UserData, while its capacity and pace
 * lie in the training.
 */
#include "data/state/training/TrainingData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "engine/base/Math.h"
#include "engine/serial/Archive.h"

TrainingData::TrainingData(std::string_view key) {
    // The key comes first, since the lock is set from the row found under it.
    Key = key;
    GameData_TrainingJewelData_Extensions::InitializeTrainingLock(*this);
}

void TrainingData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("level", level);
    archive.Field("isUnpack", isUnpack);
    archive.Field("isLock", isLock);
    archive.Field("effectValue", effectValue);
}

void TrainingStoneData::Serialize(Archive& archive) {
    TrainingData::Serialize(archive);
    archive.Field("gradeStep1", gradeStep1);
    archive.Field("rateStep1", rateStep1);
    archive.Field("gradeStep2", gradeStep2);
    archive.Field("rateStep2", rateStep2);
}

void TrainingProductSpeedData::Serialize(Archive& archive) {
    TrainingData::Serialize(archive);
    archive.Field("effectValueList", effectValueList);
}

void TrainingJewelData::Serialize(Archive& archive) {
    TrainingData::Serialize(archive);
    archive.Field("mineSlot", mineSlot);
    archive.Field("mineSecond", mineSecond);
}

namespace {

// Effects and prices take a jump every so many levels; a row without such a number never jumps.
float CountJumps(int level, float levelsPerJump) {
    // Level 25 with a jump every 10 levels gives floor(2.5) = 2 jumps. The test also keeps a zero
    // in the table from becoming a division by zero.
    return levelsPerJump > 0 ? std::floor(static_cast<float>(level) / levelsPerJump) : 0;
}

// Walks the trainings in the order of TrainingKeyList, which OnStart_Training sorts by
// locationNum. Keys without a record are left out, and locked or level 0 trainings are passed
// over.
std::shared_ptr<TrainingData> GetGainedNeighbour(const TrainingData& from, eWalk direction) {
    const GameData& game = DataManager::GameData();
    RecordList<TrainingData> inScreenOrder;
    for (const std::string& key : game.TrainingKeyList) {
        if (auto training = game.GetTrainingData(key)) inScreenOrder.push_back(std::move(training));
    }
    return FindNeighbour(inScreenOrder, from.Key, direction,
                         [](const auto& training) { return !training.isLock && training.level > 0; });
}

}  // namespace

namespace GameData_TrainingData_Extensions {

// The base grows as a power of the level, is multiplied by medalIncreaseRate once per jump, and
// then by the skin factor. With a rate of 1.5 and a jump every 10 levels, level 25 multiplies the
// base by 1.5 * 1.5 = 2.25.
std::uint64_t GetPrice(const TrainingData& training) {
    const auto* row = DataManager::GetTableTrainingData(training.Key);
    if (!row) return 0;
    const float base = row->medalValue + std::pow(static_cast<float>(training.level), row->medalPow) * row->medalMulti;
    const float jumps = std::pow(row->medalIncreaseRate, CountJumps(training.level, row->medalIncreaseLv));
    const float discount = DataManager::GameData().GetSkinEffectValue(eSkinSetEffectType::TrainingLevelUpCostRate);
    // The power can outgrow 64 bits at high levels, so the result is saturated instead of cast
    // plainly.
    return SaturateCast<std::uint64_t>(base * jumps * discount);
}

void UpdateEffectValue(TrainingData& training) {
    const auto* row = DataManager::GetTableTrainingData(training.Key);
    if (!row) return;
    // The effect is linear in the level, times the rate for each jump: effectValue 2 at level 25,
    // with rate 3 every 10 levels, gives 9 * 50 = 450. Level 0 gives 0.
    training.effectValue =
        Infinite::Math::Pow(row->effectIncreaseRate, CountJumps(training.level, row->effectIncreaseLv)) *
        (row->effectValue * static_cast<float>(training.level));
}

// The stone and mine branches call UpdateEffectValue themselves, so each returns at once instead
// of falling through to the plain formula.
void UpdateAllEffectValues(TrainingData& training) {
    if (auto* stone = dynamic_cast<TrainingStoneData*>(&training)) {
        return GameData_TrainingStoneData_Extensions::UpdateEffectStoneValue(*stone);
    }
    if (auto* mine = dynamic_cast<TrainingJewelData*>(&training)) {
        return GameData_TrainingJewelData_Extensions::UpdateEffectJewelValue(*mine);
    }
    UpdateEffectValue(training);
}

// A maxLv of 0 or less means no limit. The test writes to the record: level 105 with a maximum of
// 100 becomes 100 and returns true, while effectValue is not recomputed here.
bool IsMaxLavel(TrainingData& training) {
    const auto* row = DataManager::GetTableTrainingData(training.Key);
    if (!row || row->maxLv <= 0 || training.level < row->maxLv) return false;
    training.level = row->maxLv;
    return true;
}

eNoticeIconMarkType GetNoticeMarkType(const TrainingData& training) {
    // The row is checked before the price is asked for, because GetPrice returns 0 without one and
    // the training would look affordable.
    if (training.isLock || !DataManager::GetTableTrainingData(training.Key)) return eNoticeIconMarkType::None;
    if (training.level == 0) return NoticeIf(DataManager::UserData().medal >= GetPrice(training));
    return training.isNew && training.level == 1 ? eNoticeIconMarkType::New : eNoticeIconMarkType::None;
}

// Rows point at the training they wait for by its locationNum, not by its key. A call reveals each
// waiting training whatever the level, but unlocks it only from gainConditionLevel on: with a
// condition of level 5, level 1 shows it still locked. Nothing is locked again here.
void UpdateUnLock(const TrainingData& training) {
    const auto* own = DataManager::GetTableTrainingData(training.Key);
    if (!own) return;
    for (const auto& row : DataManager::Instance()->TableTrainingDictionary) {
        if (row.gainConditionNum == 0 || row.gainConditionNum != own->locationNum) continue;
        const auto waiting = DataManager::GameData().GetTrainingData(row.Key);
        if (!waiting) continue;
        waiting->isUnpack = true;
        if (training.level >= row.gainConditionLevel) waiting->isLock = false;
    }
}

std::shared_ptr<TrainingData> GetNextTrainingData(const TrainingData& training) {
    return GetGainedNeighbour(training, eWalk::Forward);
}

std::shared_ptr<TrainingData> GetPrevTrainingData(const TrainingData& training) {
    return GetGainedNeighbour(training, eWalk::Back);
}

}  // namespace GameData_TrainingData_Extensions

namespace GameData_TrainingStoneData_Extensions {

// Splits a fractional effect into two neighbouring steps whose average is effect + 1. An effect of
// 2.3 gives step 3 with chance 0.7 and step 4 with chance 0.3, and 3 * 0.7 + 4 * 0.3 = 3.3. The
// effect must be refreshed first, as the steps are read from it.
void UpdateEffectStoneValue(TrainingStoneData& training) {
    GameData_TrainingData_Extensions::UpdateEffectValue(training);
    const auto effect = static_cast<float>(training.effectValue);
    training.gradeStep1 = SaturateCast<int>(effect + 1);
    training.rateStep1 = static_cast<float>(training.gradeStep1) - effect;
    training.gradeStep2 = training.gradeStep1 + 1;
    training.rateStep2 = 1 - training.rateStep1;
}

}  // namespace GameData_TrainingStoneData_Extensions

namespace GameData_TrainingProductSpeedData_Extensions {

void SetValueList(TrainingProductSpeedData& training) {
    if (!DataManager::GetTableTrainingData(training.Key)) return;
    training.effectValueList = DataManager::GetDefineValueList(TableKeys::Define_TRAINING_BUILDTIME_EFFECTVALUELIST);
}

}  // namespace GameData_TrainingProductSpeedData_Extensions

namespace GameData_TrainingJewelData_Extensions {

// Serves every kind of training, not just the mine. A gainConditionNum of 0 means open from the
// start; any other value hides and locks it until UpdateUnLock finds it.
void InitializeTrainingLock(TrainingData& training) {
    const auto* row = DataManager::GetTableTrainingData(training.Key);
    if (!row) return;
    training.isLock = row->gainConditionNum != 0;
    training.isUnpack = !training.isLock;
}

void UpdateEffectJewelValue(TrainingJewelData& training) {
    const auto* row = DataManager::GetTableTrainingData(training.Key);
    if (!row) return;
    GameData_TrainingData_Extensions::UpdateEffectValue(training);
    // Each effect jump also adds one slot: a base of 10 and a jump every 5 levels give 10 + 2 = 12
    // slots at level 12.
    training.mineSlot = SaturateAdd(SaturateCast<int>(CountJumps(training.level, row->effectIncreaseLv)),
                                    DataManager::GetDefineInt(TableKeys::Define_TRAINING_JEWEL_MINE_SLOT));
    // Each level shortens the time by effectValue seconds. Enough levels could bring it to 0 or
    // below, which UpdateJewelMine takes as no mining.
    training.mineSecond = static_cast<float>(DataManager::GetDefineInt(TableKeys::Define_TRAINING_JEWEL_MINE_SECOND)) -
                          row->effectValue * static_cast<float>(training.level);
}

void UpdateJewelMine(TrainingJewelData& training) {
    UserData& user = DataManager::UserData();
    const DateTime now = UtilTime::Now();
    // A stamp of zero ticks means the mine has never run. It then starts full, and its values are
    // computed first because the stock is taken from mineSlot.
    if (user.mineJewelDataTime.Ticks == 0) {
        UpdateEffectJewelValue(training);
        user.mineJewel = training.mineSlot;
        user.mineJewelDataTime = now;
    }

    // A clock that was set back lies before the stamp: nothing is mined then, and nothing taken.
    const double seconds = (now - user.mineJewelDataTime).TotalSeconds();
    if (training.mineSecond > 0 && seconds >= training.mineSecond) {
        user.mineJewel = SaturateAdd(user.mineJewel, SaturateCast<int>(seconds / training.mineSecond));
        // The stamp is set back by the unfinished part, so no time is lost between calls: 130
        // seconds at 60 per jewel add 2 and leave 10 seconds counting towards the next.
        user.mineJewelDataTime = now.AddSeconds(-std::fmod(seconds, training.mineSecond));
    }
    // The cap comes after the stamp has moved, so time spent with a full mine is not saved up for
    // later.
    user.mineJewel = std::max(0, std::min(user.mineJewel, training.mineSlot));
}

// Asking also mines: the stock is brought up to date before it is compared. With an empty effect
// it stops earlier, so the mine's clock is not started.
bool IsFullJewel(TrainingJewelData& training) {
    if (training.effectValue.IsEmpty()) return false;
    UpdateJewelMine(training);
    return DataManager::UserData().mineJewel >= training.mineSlot;
}

}  // namespace GameData_TrainingJewelData_Extensions
