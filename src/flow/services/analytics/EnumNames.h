// The names under which classes and kinds of item appear in analytics events.
#pragma once

#include <array>
#include <string_view>

#include "data/enums/HeroEnums.h"
#include "data/enums/ItemEnums.h"

constexpr std::string_view NameOf(eClassType type) {
    constexpr std::array kNames{"None", "Sword", "Bow", "Dagger", "Wand", "Axe", "Pistol", "Spear", "Boom"};
    const auto index = static_cast<std::size_t>(type);
    return kNames[index < kNames.size() ? index : 0];
}

constexpr std::string_view NameOf(eItemType type) {
    return type == eItemType::Helmet ? "Helmet" : type == eItemType::Weapon ? "Weapon" : "None";
}
