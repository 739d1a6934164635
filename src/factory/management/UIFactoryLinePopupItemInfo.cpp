/*
 * Fills the two summary panels from data passed in at each call, keeping no copy of it. One
 * describes a single item, the other lists the bonuses of the line's costumes or shows a notice in
 * their place.
 */
#include "factory/management/UIFactoryLinePopupItemInfo.h"

#include "data/DataManager.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "progression/items/UIItemAbility.h"
#include "progression/items/UIItemGrade.h"
#include "progression/skins/SkinLooks.h"
#include "ui/framework/widgets/UIAbility.h"

REGISTER_COMPONENT(UIFactoryLinePopupItemBaseItemInfo);
REGISTER_COMPONENT(UIFactoryLinePopupItemSkinInfo);

void UIFactoryLinePopupItemBaseItemInfo::OnEnter(const ItemData& item) {
    // An item without a table row leaves the name label as it was, while grade and stats are still
    // renewed.
    if (const auto* row = DataManager::GetTableItemData(item.Key)) TextName->SetLabel(row->nameKey);
    TextGrade->SetText(UIItemGrade::ColoredName(static_cast<eGradeType>(item.gradeLevel)));
    ItemAbility->SetItem(item);
}

void UIFactoryLinePopupItemBaseItemInfo::Bind(Binder& bind) {
    bind.Field("TextName", TextName);
    bind.Field("TextGrade", TextGrade);
    bind.Field("ItemAbility", ItemAbility);
}

void UIFactoryLinePopupItemSkinInfo::OnEnter(const FactoryLineData& line) {
    const auto bonuses = BonusesOf(FactoryDataExtensions::GetSkinCostumeAbility(line));
    GoNoBonus->SetActive(bonuses.empty());
    // Each row is hidden before it is filled, so rows left over from a longer list disappear. With
    // four rows and two bonuses, the last two stay hidden; bonuses beyond the last row are not
    // shown.
    for (std::size_t i = 0; i < Abilitys.size(); ++i) {
        Abilitys[i]->SetActive(false);
        if (i < bonuses.size()) bonuses[i].Show(*Abilitys[i], bonuses[i].bonusKey, "+{0}%");
    }
}

void UIFactoryLinePopupItemSkinInfo::Bind(Binder& bind) {
    bind.Field("Abilitys", Abilitys);
    bind.Field("GoNoBonus", GoNoBonus);
}
