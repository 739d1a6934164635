/*
 * Turns held gears into boost time and adds up the rates of the boosts that run. OnStart_Gear lays
 * out the records from the gear table, with one booster for each distinct rate. UseGear spends
 * gears and extends the booster whose rate matches, so gears of equal rate lengthen one boost,
 * while different rates run side by side and add up.
 */
#include "data/state/booster/GearData.h"

#include <algorithm>

#include "TableKeys/Gear.h"
#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "engine/base/Math.h"
#include "engine/serial/Archive.h"

namespace {

// A template, so that any record type with rate, duration and chance fits. The fields are written
// only when AddIfMissing returns a record.
template <class Gear>
void AddGearRecord(RecordList<Gear>& gears, const TableGearData& row, int chance) {
    if (const auto gear = AddIfMissing(gears, row.Key)) {
        gear->rate = row.gearRate;
        // The table counts in minutes, so 30 becomes 1800 seconds.
        gear->duration = static_cast<float>(row.gearMinite) * 60;
        gear->chance = chance;
    }
}

}  // namespace

void GearData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("rate", rate);
    archive.Field("duration", duration);
    archive.Field("count", count);
    archive.Field("chance", chance);
}

void GearBoosterData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("endTime", endTime);
    archive.Field("rate", rate);
}

void GearDailyData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("rate", rate);
    archive.Field("duration", duration);
    archive.Field("chance", chance);
}

namespace GearDataExtensions {

void AddGear(GearData& gear) {
    Increase(gear.count);
}

// The whole batch goes in as one extension: three gears of 1800 seconds add 5400 and raise a
// single event.
bool UseGear(GearData& gear, int count) {
    if (gear.count < count) return false;
    Decrease(gear.count, count);
    const auto& boosters = DataManager::UserData().gearBoosterDataList;
    if (const auto booster = std::ranges::find(boosters, gear.rate, &GearBoosterData::rate);
        booster != boosters.end()) {
        GearBoosterDataExtensions::AddBooster(**booster, gear.duration * static_cast<float>(count));
    }
    return true;
}

}  // namespace GearDataExtensions

namespace GearBoosterDataExtensions {

Running GetRunning() {
    return GetRunning(DataManager::UserData());
}

// Boosts of rate 2 and 3 give a totalRate of 5 and a bestRate of 3. Ended boosters stay in the
// list and are skipped.
Running GetRunning(const UserData& user) {
    Running boosts;
    for (const auto& booster : user.gearBoosterDataList) {
        if (!IsBooster(*booster)) continue;
        boosts.totalRate = SaturateAdd(boosts.totalRate, booster->rate);
        boosts.bestRate = std::max(boosts.bestRate, booster->rate);
        if (!boosts.firstToEnd || booster->endTime.Ticks < boosts.firstToEnd->endTime.Ticks)
            boosts.firstToEnd = booster;
    }
    return boosts;
}

int GetGearRate(const UserData& user) {
    // Asked at every gold gain and every hero's stats: one look at the clock, and none of the countdown's bookkeeping.
    const DateTime now = UtilTime::Now();
    int rate = 0;
    for (const auto& booster : user.gearBoosterDataList) {
        if (booster->endTime >= now) rate = SaturateAdd(rate, booster->rate);
    }
    // The endless gear adds its rate once, on top of the timed boosts: 2 and 3 running with an
    // endless 5 make 10. Without its table row it adds nothing.
    const TableGearData* endless =
        user.unlimitGear ? DataManager::GetTableGearData(TableKeys::Gear_403000001) : nullptr;
    return SaturateAdd(rate, endless ? endless->gearRate : 0);
}

bool IsBooster(const GearBoosterData& booster) {
    return booster.endTime >= UtilTime::Now();
}

float GetBoosterTime(const GearBoosterData& booster) {
    return static_cast<float>((booster.endTime - UtilTime::Now()).TotalSeconds());
}

// A boost that is over restarts from now, so the time since its end is not charged against the new
// seconds.
void AddBooster(GearBoosterData& booster, float seconds) {
    // A time past the calendar's end would make the save unreadable.
    const DateTime end = std::max<DateTime>(booster.endTime, UtilTime::Now()).AddSeconds(seconds);
    booster.endTime = std::min(end, DateTime(DateTime::kMaxTicks));
    // Sent after endTime is stored, so that listeners read the new end.
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnGearBooster));
}

}  // namespace GearBoosterDataExtensions

// Two gears of rate 5 share the booster with key "5". UseGear finds its booster by rate, so these
// records have to exist before gears are used.
void GameData::OnStart_Gear() {
    for (const TableGearData& row : DataManager::Instance()->TableGearDictionary) {
        AddGearRecord(userData.gearDataList, row, 0);
        // A chance of 0 keeps a gear out of the draw altogether, though it still has its record in
        // gearDataList.
        if (row.gearDisplayChance > 0) AddGearRecord(userData.shopGearList, row, row.gearDisplayChance);
        if (row.gearDrawChance > 0) AddGearRecord(userData.mysteryGearList, row, row.gearDrawChance);
        if (const auto booster = AddIfMissing(userData.gearBoosterDataList, std::to_string(row.gearRate))) {
            booster->rate = row.gearRate;
        }
    }
}
