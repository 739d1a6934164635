/*
 * Answers how one element fares against another by looking up its own row by key on each call. The
 * matchup is read from the attacker's side: the row names the one key it is strong against and the
 * one it is weak against, and the target's row is never consulted.
 */
#include "data/state/ability/ElementalData.h"

#include "TableKeys/Elemental.h"
#include "data/DataManager.h"

namespace {

constexpr std::string_view kNeutralIcon = "ui_313";

}  // namespace

ElementalData ElementalData::Normal() {
    return ElementalData(TableKeys::Elemental_300010001);
}

eElemental ElementalData::GetElementalType() const {
    const auto* row = DataManager::GetTableElementalData(Key);
    // Row indexes start one above the enum's values, so index 1 becomes value 0.
    return row ? eElemental{row->index - 1} : eElemental::Normal;
}

bool ElementalData::IsStrong(const ElementalData& target) const {
    const auto* row = DataManager::GetTableElementalData(Key);
    return row && row->strongKey == target.Key;
}

bool ElementalData::IsWeak(const ElementalData& target) const {
    const auto* row = DataManager::GetTableElementalData(Key);
    return row && row->weakKey == target.Key;
}

// Strength is tested first, so it wins if a row names the same target twice. An unrelated target
// falls through to the weak rate, which is then 1.
float ElementalData::GetElementalRate(const ElementalData& target) const {
    return IsStrong(target) ? GetElementStrongRate(target) : GetElementWeakRate(target);
}

float ElementalData::GetElementStrongRate(const ElementalData& target) const {
    // The lookup needs no null check, because IsStrong is true only when the row exists.
    return IsStrong(target) ? DataManager::GetTableElementalData(Key)->strongRate : 1;
}

float ElementalData::GetElementWeakRate(const ElementalData& target) const {
    return IsWeak(target) ? DataManager::GetTableElementalData(Key)->weakRate : 1;
}

std::string_view ElementalData::GetSprite() const {
    const auto* row = DataManager::GetTableElementalData(Key);
    return row ? std::string_view(row->iconName) : kNeutralIcon;
}

Color ElementalData::GetDamageColor() const {
    const auto* row = DataManager::GetTableElementalData(Key);
    return row ? row->damageColor : Color{1, 1, 1, 1};
}
