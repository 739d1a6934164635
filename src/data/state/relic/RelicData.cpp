/*
 * Prices relic levels, applies them, and turns a level into an effect value and its display text.
 * A relic holds just its key, level and pieces; the numbers come from its table row, looked up
 * anew on each call, and a missing row gives a price and an effect of 0. The star relic feeds into
 * the values of the others, so a change of its level shows in them at once without their records
 * changing.
 */
#include "data/state/relic/RelicData.h"

#include <algorithm>
#include <cmath>

#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/RecordSearch.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/serial/Archive.h"

RelicData::RelicData(std::string_view key) {
    Key = key;
}

const TableRelicData* RelicData::TableData() const {
    return DataManager::GetTableRelicData(Key);
}

void RelicData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("level", level);
    archive.Field("count", count);
    archive.Field("isOpen", isOpen);
}

namespace GameData_Relic_Extensions {
namespace {

// How a relic's row wants its effect written.
enum class eEffectUnit { Plus = 1, Times = 2, Percent = 3, PlusPercent = 4 };

float GetStarBonusLevels() {
    const auto star = DataManager::GameData().GetRelicStar();
    const auto* row = star ? star->TableData() : nullptr;
    // Only whole levels are handed on: 0.5 per level at star level 5 makes 2.5, which counts as 2.
    return row ? std::trunc(row->effValue * static_cast<float>(star->level)) : 0;
}

}  // namespace

bool IsSuper(const RelicData& relic) {
    const auto& rows = DataManager::Instance()->TableRelicDictionary;
    // The star is known by being the last row of the table. The empty check comes first because
    // back() on an empty table is undefined.
    return !rows.empty() && rows.back().Key == relic.Key;
}

bool IsValid(const RelicData& relic) {
    // The level counts on its own because a relic may be owned with a negative piece count.
    return relic.level > 0 || relic.count > 0;
}

int GetRelicPrice(const RelicData& relic) {
    const auto* row = relic.TableData();
    if (!row) return 0;
    // The base is the price at level 1. With a base of 10 and an increase of 5, level 1 costs 10
    // and level 3 costs 20, until the row's maximum caps it.
    const float price = row->upCostRelic + row->upCostRelicIncrease * (static_cast<float>(relic.level) - 1);
    return std::min(row->upCostRelicMax, SaturateCast<int>(price));
}

int GetRunePrice(const RelicData& relic) {
    const auto* row = relic.TableData();
    if (!row) return 0;
    return std::min(row->upCostRuneMax,
                    SaturateCast<int>(row->upCostRune + row->upCostRuneIncrease * (relic.level - 1.0)));
}

bool IsMaxLevel(const RelicData& relic) {
    const auto* row = relic.TableData();
    // A maxLv of 0 means that there is no cap.
    return row && row->maxLv > 0 && row->maxLv <= static_cast<float>(relic.level);
}

bool IsLevelUp(const RelicData& relic) {
    // Looks at pieces and the cap only; the rune cost has to be compared separately through
    // GetRunePrice.
    return relic.count >= GetRelicPrice(relic) && !IsMaxLevel(relic);
}

void AddLevel(RelicData& relic) {
    // The price depends on the level, so it is paid before the level rises. Nothing here checks
    // that the pieces suffice.
    relic.count = SaturateAdd(relic.count, -GetRelicPrice(relic));
    relic.level = SaturateAdd(relic.level, 1);
}

void Add(RelicData& relic, int pieces) {
    relic.count = SaturateAdd(relic.count, pieces);
    // Runs once, however many pieces arrive. With a first price of 5, 3 pieces give level 1 and a
    // count of -2, and later pieces fill that gap first.
    if (relic.level == 0) AddLevel(relic);
}

float GetEffectValue(const RelicData& relic) {
    return GetEffectValue(relic, relic.level);
}

float GetEffectValue(const RelicData& relic, int level) {
    const auto* row = relic.TableData();
    if (!row) return 0;

    using enum eRelicEffectType;
    const float raisedLevel = static_cast<float>(level) + GetStarBonusLevels();
    const float linear = row->effValue * raisedLevel;
    switch (eRelicEffectType{row->effectType}) {
        case VacationStage: return std::trunc(linear);
        case VacationFactoryLevelIncrease:
        case PvPAtkHPIncreaseRate: return linear;
        case WaveDecreaseRate:
        case HeroEvasionIncrease: return std::min(linear, row->effMax);
        case BattleAtkHPIncrease:
        // The effect compounds: 1.05 at a raised level of 2 is 1.1025, and at 0 it is 1, a factor
        // that changes nothing.
        case MedalAmountIncrease: return std::pow(row->effValue, raisedLevel);
        // The star uses its plain level, so that its own bonus does not feed back into itself.
        case AllRelicLevelIncrease: return row->effValue * static_cast<float>(level);
    }
    return 0;
}

std::string GetEffectValueText(const RelicData& relic) {
    return GetEffectValueText(relic, relic.level);
}

std::string GetEffectValueText(const RelicData& relic, int level) {
    const float value = GetEffectValue(relic, level);
    const auto* row = relic.TableData();
    // A missing row gives unit 0, which matches no case and falls through to the plain number.
    switch (eEffectUnit{row ? row->effUnitType : 0}) {
        case eEffectUnit::Plus: return Format("+{0:0.#}", value);
        // Two places, so that a small factor such as 1.05 shows its gain from one level to the next.
        case eEffectUnit::Times: return Format("X{0:0.##}", value);
        case eEffectUnit::Percent: return Format("{0:0.#}%", Util::GetRateToPercent(value));
        case eEffectUnit::PlusPercent: return Format("+{0:0.#}%", Util::GetRateToPercent(value));
    }
    return ToText(value);
}

std::string GetNextEffectValueText(const RelicData& relic) {
    return GetEffectValueText(relic, SaturateAdd(relic.level, 1));
}

std::shared_ptr<RelicData> GetNextRelicData(const RelicData& relic) {
    return FindNeighbour(DataManager::GameData().RelicDataList(), relic.Key, eWalk::Forward, IsValid);
}

std::shared_ptr<RelicData> GetPrevRelicData(const RelicData& relic) {
    return FindNeighbour(DataManager::GameData().RelicDataList(), relic.Key, eWalk::Back, IsValid);
}

}  // namespace GameData_Relic_Extensions
