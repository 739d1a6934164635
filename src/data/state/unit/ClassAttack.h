// How far each hero class fights from its target.
#pragma once

#include "data/enums/HeroEnums.h"

namespace Util {

// A class that is not listed gets Short_Short. In each result the first half of the name is the
// reach that GetAttackType reads.
constexpr ePvPAttackType GetPvPAttackType(eClassType classType) {
    switch (classType) {
        case eClassType::Bow:
        case eClassType::Pistol: return ePvPAttackType::Long_Long;
        case eClassType::Wand:
        case eClassType::Boom: return ePvPAttackType::Long_Short;
        case eClassType::Axe:
        case eClassType::Spear: return ePvPAttackType::Short_Long;
        default: return ePvPAttackType::Short_Short;
    }
}

// Folds the four reaches into two by their first half. Spear gives Short_Long and so counts as
// Short here, while Boom gives Long_Short and counts as Long.
constexpr eAttackType GetAttackType(eClassType classType) {
    const ePvPAttackType reach = GetPvPAttackType(classType);
    const bool isLong = reach == ePvPAttackType::Long_Short || reach == ePvPAttackType::Long_Long;
    return isLong ? eAttackType::Long : eAttackType::Short;
}

// In world units.
constexpr float GetPvPAttackDist(ePvPAttackType type) {
    switch (type) {
        case ePvPAttackType::Short_Short: return 1.5f;
        case ePvPAttackType::Short_Long: return 2.5f;
        case ePvPAttackType::Long_Short: return 5.6f;
        case ePvPAttackType::Long_Long: return 6.8f;
    }
    // Reached only by a value that matches none of the four cases.
    return 0;
}

}  // namespace Util
