/*
 * Turns an item's figures into rows of text. StatsOf picks the stats by item type, and SetItem
 * drops those that are not above zero, may put the level first, and fills the bound rows in order.
 * Rows left over are hidden, and stats beyond the last row are not shown.
 */
#include "progression/items/UIItemAbility.h"

#include "TableKeys/Localize.h"
#include "data/state/item/ItemData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/widgets/UIAbility.h"

REGISTER_COMPONENT(UIItemAbility);

namespace {
using namespace TableKeys;

constexpr int kRowsWithLevel = 5;

struct Stat {
    eAbilityType type;
    std::string_view nameKey;
    // A string of its own, unlike the keys, because LevelOf builds its format at run time.
    std::string format;
    float value;
    std::string_view descriptionKey;
};

std::vector<Stat> StatsOf(const ItemData& item) {
    const AbilityDataItem ability = ItemDataExtensions::GetAbilityItem(item);
    const Stat factoryPower{eAbilityType::factoryPower, Localize_Ability10, "+{0:0.#}%",
                            ItemDataExtensions::GetFactoryPower(item), Localize_ETC3};
    switch (item.itemType) {
        case eItemType::Weapon:
            // atkRate is a fraction, so 0.25 reads +25%; criPer and the factory power go in
            // unscaled.
            return {{eAbilityType::atk, Localize_Ability1, "+{0:0.#}%", ability.atkRate * 100},
                    factoryPower,
                    {eAbilityType::atkSpeed, Localize_Ability5, "{0:0.#}", ability.atkSpeed},
                    {eAbilityType::critical, Localize_Ability6, "{0:0.#}%", ability.criPer}};
        case eItemType::Helmet:
            return {{eAbilityType::hp, Localize_Ability2, "+{0:0.#}%", ability.hpRate * 100},
                    factoryPower,
                    {eAbilityType::def, Localize_Ability3, "{0:0.#}", ability.def},
                    {eAbilityType::courage, Localize_Ability4, "{0:0.#}", ability.courage, Localize_Popover3}};
        case eItemType::None: break;
    }
    return {};
}

Stat LevelOf(const ItemData& item) {
    // Levels count from 0 but read from 1: level 4 with a maximum of 9 shows 5 and a cap of 10.
    // The cap is joined to the format, whose "{0}" stays open for the level.
    const std::string cap = Format(
        " <color=white>({0})</color>",
        Format(LocalizeManager::Localize(TableKeys::Localize_LevelCap), ItemDataExtensions::GetMaxLevel(item) + 1));
    return {eAbilityType::level, Localize_Popup30, "{0}" + cap, static_cast<float>(item.level) + 1};
}
}  // namespace

void UIItemAbility::SetItem(const ItemData& item) {
    std::vector<Stat> stats = StatsOf(item);
    // Later stats move up into the gap: without attack speed, a weapon shows its critical right
    // after the factory power.
    std::erase_if(stats, [](const Stat& stat) { return stat.value <= 0; });
    // Five rows hold the level and four stats; with four rows, the level would push the last stat
    // out.
    if (GetLength() >= kRowsWithLevel) stats.insert(stats.begin(), LevelOf(item));

    for (std::size_t i = 0; i < Abilitys.size(); ++i) {
        Abilitys[i]->SetActive(i < stats.size());
        if (i >= stats.size()) continue;
        const Stat& stat = stats[i];
        Abilitys[i]->SetAbility(stat.type, LocalizeManager::Localize(stat.nameKey), stat.format, stat.value);
        Abilitys[i]->SetDescription(stat.descriptionKey.empty() ? "" : LocalizeManager::Localize(stat.descriptionKey));
    }
}

void UIItemAbility::Bind(Binder& bind) {
    bind.Field("Abilitys", Abilitys);
}
