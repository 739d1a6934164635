// The fanfare that suits a drawn item.
#pragma once

#include "TableKeys/Sound.h"
#include "data/enums/ItemEnums.h"

constexpr std::string_view DrawSound(bool isBetter, int grade) {
    if (!isBetter) return TableKeys::Sound_SFXShop2;
    return static_cast<eGradeType>(grade) >= eGradeType::Legend ? TableKeys::Sound_SFXShop5 : TableKeys::Sound_SFXShop1;
}
