// A unit's element, and how hard it hits another. A key without a row is neutral towards everything.
#pragma once

#include <string>
#include <string_view>

#include "data/enums/BattleEnums.h"
#include "engine/base/Color.h"

struct ElementalData final {
    std::string Key;

    ElementalData() = default;
    explicit ElementalData(std::string_view key) : Key(key) {}

    static ElementalData Normal();

    eElemental GetElementalType() const;
    bool IsStrong(const ElementalData& target) const;
    bool IsWeak(const ElementalData& target) const;
    float GetElementalRate(const ElementalData& target) const;
    float GetElementStrongRate(const ElementalData& target) const;
    float GetElementWeakRate(const ElementalData& target) const;
    // The name of the element's icon.
    std::string_view GetSprite() const;
    Color GetDamageColor() const;
};
