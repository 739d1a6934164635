// Gold gears: consumables that multiply gold for a while. All gears of one rate feed the same booster.
#pragma once

#include "core/SerializeDateTime.h"
#include "data/state/IGameData.h"

struct UserData;

struct GearData final : IGameData {
    int rate = 0;
    float duration = 0;  // Seconds.
    int count = 0;
    int chance = 0;

    void Serialize(Archive& archive);
};

// Its key is the rate as text.
struct GearBoosterData final : IGameData {
    SerializeDateTime endTime;
    int rate = 0;

    void Serialize(Archive& archive);
};

// A gear that the shop or the mystery box may draw.
struct GearDailyData final : IGameData {
    int rate = 0;
    float duration = 0;
    int chance = 0;  // Its weight in the draw.

    void Serialize(Archive& archive);
};

namespace GearDataExtensions {

void AddGear(GearData& gear);
// False, with nothing spent, when too few are held.
bool UseGear(GearData& gear, int count);

}  // namespace GearDataExtensions

namespace GearBoosterDataExtensions {

// What the running boosts add up to.
struct Running {
    int totalRate = 0;
    int bestRate = 0;
    // The one that ends first; the earlier in the list on a tie. Null when none runs.
    std::shared_ptr<GearBoosterData> firstToEnd;
};

Running GetRunning();
Running GetRunning(const UserData& user);
// The multiplier that gold and the gear skin bonuses read: the running boosts and, while owned, the endless gear. It is
// worked out from the records whenever asked, so that a boost stops paying the moment it ends, shown or not.
int GetGearRate(const UserData& user);
bool IsBooster(const GearBoosterData& booster);
float GetBoosterTime(const GearBoosterData& booster);
void AddBooster(GearBoosterData& booster, float seconds);

}  // namespace GearBoosterDataExtensions
