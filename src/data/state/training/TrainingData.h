// The nine permanent upgrades bought with medals, and the jewel mine that the last of them runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "bignum/Infinite.h"
#include "data/state/IGameData.h"

enum class eNoticeIconMarkType;

struct TrainingData : IGameData {
    int level = 0;          // 0 until gained.
    bool isUnpack = false;  // Visible on the training screen.
    bool isLock = false;
    Infinite effectValue;  // Follows the level through UpdateEffectValue.

    bool isNew = false;  // Not saved.

    TrainingData() = default;
    explicit TrainingData(std::string_view key);
    virtual ~TrainingData() = default;

    void Serialize(Archive& archive);
};

// A new merge stone is of one of two neighbouring steps, with these chances.
struct TrainingStoneData final : TrainingData {
    int gradeStep1 = 0;
    float rateStep1 = 0;
    int gradeStep2 = 0;
    float rateStep2 = 0;

    using TrainingData::TrainingData;

    void Serialize(Archive& archive);
};

struct TrainingProductSpeedData final : TrainingData {
    std::vector<float> effectValueList;  // Seconds cut from each line; level n opens entry n - 1.

    using TrainingData::TrainingData;

    void Serialize(Archive& archive);
};

struct TrainingJewelData final : TrainingData {
    int mineSlot = 0;      // Jewels the mine holds.
    float mineSecond = 0;  // Seconds to mine one.

    using TrainingData::TrainingData;

    void Serialize(Archive& archive);
};

namespace GameData_TrainingData_Extensions {

// Medals for the next level; at level 0, for gaining the training.
std::uint64_t GetPrice(const TrainingData& training);
void UpdateEffectValue(TrainingData& training);
// The effect of the level, with the stone steps or the mine's values for the two trainings that have them.
void UpdateAllEffectValues(TrainingData& training);
// Also lowers a level that lies above the maximum.
bool IsMaxLavel(TrainingData& training);
eNoticeIconMarkType GetNoticeMarkType(const TrainingData& training);
// Reveals and unlocks the trainings that wait for this one.
void UpdateUnLock(const TrainingData& training);
// The neighbouring gained training, wrapping round; the training itself when there is no other.
std::shared_ptr<TrainingData> GetNextTrainingData(const TrainingData& training);
std::shared_ptr<TrainingData> GetPrevTrainingData(const TrainingData& training);

}  // namespace GameData_TrainingData_Extensions

namespace GameData_TrainingStoneData_Extensions {

void UpdateEffectStoneValue(TrainingStoneData& training);

}  // namespace GameData_TrainingStoneData_Extensions

namespace GameData_TrainingProductSpeedData_Extensions {

void SetValueList(TrainingProductSpeedData& training);

}  // namespace GameData_TrainingProductSpeedData_Extensions

namespace GameData_TrainingJewelData_Extensions {

// Hides and locks a training that waits for another.
void InitializeTrainingLock(TrainingData& training);
void UpdateEffectJewelValue(TrainingJewelData& training);
// Adds the jewels mined since the last call.
void UpdateJewelMine(TrainingJewelData& training);
bool IsFullJewel(TrainingJewelData& training);

}  // namespace GameData_TrainingJewelData_Extensions
