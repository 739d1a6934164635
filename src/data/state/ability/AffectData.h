// What one attack hands to its target, and the abnormal state it may leave there.
#pragma once

#include <string>
#include <string_view>

#include "data/state/ability/AbilityData.h"
#include "data/state/ability/ElementalData.h"

struct TableAffectData;

struct AffectData final {
    std::string affectKey;
    std::string actionKey;
    AbilityData ability;  // The attacker's stats at the moment of the attack.
    ElementalData elemental;
    std::string abnormalKey;  // Empty for none.

    AffectData() = default;
    AffectData(std::string_view affectKey, std::string_view actionKey, const AbilityData& ability,
               std::string_view elementalKey, std::string_view abnormalKey);

    const ::TableAffectData* TableAffectData() const;
};

struct AbnormalData final {
    std::string Key;
    double startTime = 0;  // Game time in seconds.
    float duration = 0;

    AbnormalData() = default;
    // A state that begins now.
    explicit AbnormalData(std::string_view key);
};
