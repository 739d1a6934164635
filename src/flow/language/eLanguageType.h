// The languages the player can choose, in the order of their buttons.
#pragma once

#include "data/enums/SystemLanguage.h"

enum class eLanguageType {
    English = 0,
    Korean = 1,
    ChineseSimplified = 2,
    ChineseTraditional = 3,
    Russian = 4,
    Japanese = 5,
    French = 6,
    German = 7,
    Portuguese = 8,
    Spanish = 9,
    Max = 10,
};

namespace eLanguageTypeExtension {

// English for anything that is no language.
SystemLanguage ToSystemLanguage(eLanguageType type);

}  // namespace eLanguageTypeExtension
