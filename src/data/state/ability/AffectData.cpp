/*
 * Packs an attack's keys, stats and element into one record that finds its table row by key on
 * demand, and stamps abnormal states with their start.
 */
#include "data/state/ability/AffectData.h"

#include "data/DataManager.h"
#include "engine/base/Time.h"

AffectData::AffectData(std::string_view affectKey, std::string_view actionKey, const AbilityData& ability,
                       std::string_view elementalKey, std::string_view abnormalKey)
    : affectKey(affectKey), actionKey(actionKey), ability(ability), elemental(elementalKey), abnormalKey(abnormalKey) {}

const TableAffectData* AffectData::TableAffectData() const {
    return DataManager::GetTableAffectData(affectKey);
}

// The duration stays 0 until the caller sets it.
AbnormalData::AbnormalData(std::string_view key) : Key(key), startTime(Time::Now()) {}
