/*
 * Turns skin and costume data into what the player sees. BonusesOf lists the bonuses worth
 * showing, and each can then write itself into an ability row. ShowCostume dresses a skeleton, and
 * ShowLineHero builds on it by adding the items of a line's machines.
 */
#include "progression/skins/SkinLooks.h"

#include "TableKeys/Localize.h"
#include "battle/units/ItemAttacher.h"
#include "data/DataManager.h"
#include "data/enums/HeroEnums.h"
#include "data/state/ability/AbilityData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/skin/SkinData.h"
#include "engine/skeleton/Skeleton.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/widgets/UIAbility.h"

void SkinBonus::Show(UIAbility& row, std::string_view name, std::string_view format) const {
    row.SetActive(true);
    row.SetAbility(type, LocalizeManager::Localize(name), format, percent);
}

std::vector<SkinBonus> BonusesOf(const AbilityDataSkin& ability) {
    using namespace TableKeys;
    // The rates are fractions, so 0.05 becomes 5 percent. Bonuses of zero or less are dropped
    // below, so the list can be empty and callers must check before taking the first.
    std::vector<SkinBonus> bonuses{
        {eAbilityType::atk, Localize_Ability1, Localize_Popup2, ability.atkRate * 100},
        {eAbilityType::hp, Localize_Ability2, Localize_Popup4, ability.hpRate * 100},
        {eAbilityType::gold, Localize_TrainingEffect3, Localize_TrainingEffect3, ability.goldRate * 100},
    };
    std::erase_if(bonuses, [](const SkinBonus& bonus) { return bonus.percent <= 0; });
    return bonuses;
}

void ShowCostume(Skeleton& skeleton, const TableSkinItemData& costume) {
    const ResourceCharacterData* resource = DataManager::GetResourceCharacterData(costume.resourceKey);
    if (!resource) return;
    // The skeleton data goes first because the skin is then looked up in it. Data already in place
    // is not set again.
    if (const SkeletonData* data = Skeletons::Find(resource->SkeletonData); data != skeleton.Data())
        skeleton.SetData(data);
    // A skin name that the skeleton lacks leaves the current skin on.
    if (skeleton.HasSkin(costume.skeletonCharacterSkinName)) skeleton.SetSkin(costume.skeletonCharacterSkinName);
}

void ShowLineHero(Skeleton& skeleton, BaseSkeletonItemAttacher& attacher, const FactoryLineData& line) {
    const auto* costume = line.CostumeData() ? DataManager::GetTableSkinItemData(line.CostumeData()->Key) : nullptr;
    if (!costume) return;
    ShowCostume(skeleton, *costume);
    // The attacher is entered with the costume's resource before it is given items. Machines
    // without an item are passed over.
    attacher.OnEnter(DataManager::GetResourceCharacterData(costume->resourceKey));
    for (const auto& machine : line.machineList) {
        if (!machine->itemKey.empty() && machine->ItemData()) attacher.EquipItem(*machine->ItemData());
    }
}
