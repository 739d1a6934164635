/*
 * Builds stat blocks from table rows, sums them field by field, and turns the result into damage,
 * damage per second and power. Percentage bonuses gather in atkRate and hpRate while blocks, items
 * and skins are added. CompleteData then folds them into atk and hp, so it belongs after the last
 * addition and before any of the getters, which read atk and hp and ignore pending rates.
 */
#include "data/state/ability/AbilityData.h"

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/ability/Courage.h"

namespace {

constexpr float kRatePerDefence = 0.001f;
constexpr float kRatePerPercent = 0.01f;
// Added on top of the normal hit, so a critical deals three times the damage.
constexpr float kCriticalExtraDamage = 2;

}  // namespace

AbilityDataItem::AbilityDataItem(const TableItemData& row)
    : atkRate(row.atkRate),
      hpRate(row.hpRate),
      criPer(row.criPer),
      def(row.def),
      atkSpeed(row.atkSpeed),
      courage(row.courage) {}

AbilityDataSkin::AbilityDataSkin(const TableSkinItemData& row)
    : atkRate(row.atkRate), hpRate(row.hpRate), goldRate(row.goldRate) {}

AbilityData::AbilityData(const TableCharacterDataEx& row) : atk(row.atk), hp(row.hp), moveSpeed(row.moveSpeed) {}

AbilityData::AbilityData(const TableMonsterData& row) : atkRate(row.atkRate), hpRate(row.hpRate) {}

// With atk 200 and atkRate 0.5, atk becomes 300. Clearing the rates keeps a second call from
// applying them again.
void AbilityData::CompleteData() {
    if (atkRate > 0) atk *= 1 + atkRate;
    if (hpRate > 0) hp *= 1 + hpRate;
    atkRate = 0;
    hpRate = 0;
    maxHP = hp;
}

// An attack of 500 against a defence of 200 loses 20 % and deals 400.
Infinite AbilityData::GetDamage(float targetDef) const {
    return atk - atk * (targetDef * kRatePerDefence);
}

float AbilityData::GetDefRate() const {
    return 1 - def * kRatePerDefence;
}

// Averages criticals in: atk 100, atkSpeed 0.5 and criPer 25 give 200 * 1.5 = 300.
Infinite AbilityData::GetDPS() const {
    return atk / atkSpeed * (1 + criPer * kRatePerPercent * kCriticalExtraDamage);
}

// Stupid time counts as worth nothing. With Super at 20 %, Stupid at 10 % and a Super worth of 3,
// the rate is (70 + 60) * 0.01 = 1.3.
float AbilityData::GetCouragePowerRate() const {
    const CourageOdds odds(courage);
    const float superWorth = DataManager::GetDefineValue(TableKeys::Define_COURAGE_SUPER_ATKSPEED_RATE) *
                             DataManager::GetDefineValue(TableKeys::Define_COURAGE_SUPER_ATK_RATE);
    const float normalPercent = 100 - (odds.superPercent + odds.stupidPercent);
    return (normalPercent + odds.superPercent * superWorth) * kRatePerPercent;
}

Infinite AbilityData::GetPower() const {
    // Dividing by the defence rate gives effective hit points: 800 hp behind a defence of 200
    // count as 1000. A lifeTime of 0 makes the power zero.
    return GetDPS() * hp / GetDefRate() * GetCouragePowerRate() * lifeTime;
}

AbilityData operator+(AbilityData a, const AbilityData& b) {
    a.atk += b.atk;
    a.hp += b.hp;
    a.def += b.def;
    a.atkSpeed += b.atkSpeed;
    a.atkRate += b.atkRate;
    a.hpRate += b.hpRate;
    a.criPer += b.criPer;
    a.courage += b.courage;
    a.moveSpeed += b.moveSpeed;
    a.lifeTime += b.lifeTime;
    return a;
}

AbilityData operator-(AbilityData a, const AbilityData& b) {
    a.atk -= b.atk;
    a.hp -= b.hp;
    a.def -= b.def;
    a.atkSpeed -= b.atkSpeed;
    a.atkRate -= b.atkRate;
    a.hpRate -= b.hpRate;
    a.criPer -= b.criPer;
    a.courage -= b.courage;
    a.moveSpeed -= b.moveSpeed;
    a.lifeTime -= b.lifeTime;
    return a;
}

AbilityData operator+(AbilityData a, const AbilityDataItem& item) {
    a.def += item.def;
    a.atkSpeed += item.atkSpeed;
    a.atkRate += item.atkRate;
    a.hpRate += item.hpRate;
    a.criPer += item.criPer;
    a.courage += item.courage;
    return a;
}

// The skin's goldRate is left out, as a stat block has no field for it.
AbilityData operator+(AbilityData a, const AbilityDataSkin& skin) {
    a.atkRate += skin.atkRate;
    a.hpRate += skin.hpRate;
    return a;
}

AbilityDataSkin operator+(AbilityDataSkin a, const AbilityDataSkin& b) {
    a.atkRate += b.atkRate;
    a.hpRate += b.hpRate;
    a.goldRate += b.goldRate;
    return a;
}
