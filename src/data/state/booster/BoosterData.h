// Timed bonuses: the gold and production boosters, which run on while the game is closed, and the fairy's gifts.
#pragma once

#include "core/SerializeDateTime.h"
#include "data/state/IGameData.h"

enum class eBoosterType { None = 0, Gold = 1, Product = 2 };
enum class eFairyBoosterType { None = 0, Gold = 1, Mp = 2, Atk = 3 };
enum class eFairyRewardType { None = -1, Free = 0, Ads = 1 };

struct BoosterData final : IGameData {
    BoosterData() = default;
    explicit BoosterData(std::string_view key) : IGameData{std::string(key)} {}

    SerializeDateTime startTime;
    SerializeDateTime endTime;
    float duration = 0;  // The seconds that one extension adds.

    void Serialize(Archive& archive);
};

struct FairyBoosterData final : IGameData {
    FairyBoosterData() = default;
    explicit FairyBoosterData(std::string_view key) : IGameData{std::string(key)} {}

    eFairyRewardType rewardType = eFairyRewardType::None;  // How the running bonus was taken.
    float curTime = 0;
    float duration = 0;

    void Serialize(Archive& archive);
};

namespace BoosterDataExtensions {

bool IsBooster(const BoosterData& booster);
// The seconds left; negative once over.
float GetBoosterTime(const BoosterData& booster);
float GetCurrentBoosterTime(const BoosterData& booster);
// Sets the length of the next extension, which grows with the boosters taken today.
void SetBoosterReady(BoosterData& booster);
// Extends the booster, up to a maximum lead over now. Every type follows the same rule.
void AddBooster(BoosterData& booster, eBoosterType type);
void AddBooster(BoosterData& booster, eBoosterType type, float seconds);

}  // namespace BoosterDataExtensions

namespace FairyBoosterDataExtensions {

bool IsBooster(const FairyBoosterData& booster);
eFairyBoosterType GetBoosterType(const FairyBoosterData& booster);

}  // namespace FairyBoosterDataExtensions
