// The player's items as a whole.
#include "data/state/GameData.h"

#include "core/Collections.h"
#include "data/DataManager.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/unit/ClassAttack.h"
#include "engine/base/Math.h"

namespace {

// Range passives go by the class that wears the helmet, not by the class that asks.
bool Serves(const ItemOptionPassiveSkillData& passive, eClassType asker) {
    // Only Hero compares with the asker. With AllShortHero, a helmet whose own class is
    // short-range serves any asker, and a helmet of a long-range class serves nobody.
    switch (GameData_ItemOption_Extensions::GetEffectTarget(passive)) {
        case eItemOptionEffectTarget::Hero: return passive.classType == asker;
        case eItemOptionEffectTarget::AllShortHero: return Util::GetAttackType(passive.classType) == eAttackType::Short;
        case eItemOptionEffectTarget::AllLongHero: return Util::GetAttackType(passive.classType) == eAttackType::Long;
        case eItemOptionEffectTarget::AllHero: return true;
        // An option without a table row has the target None and ends here, so it helps nobody.
        default: return false;
    }
}

}  // namespace

// Walks the item table rather than the player's list, so that a row added to the table gets its
// record too. Records whose row is gone are not removed here.
void GameData::InitializeData_Item() {
    for (const auto& row : DataManager::Instance()->TableItemDictionary) FindOrAdd(userData.itemDataList, row.Key);
}

// The records must be complete before the loop, or newly added items would start without a skin
// and without options.
void GameData::OnStart_Item() {
    InitializeData_Item();
    for (const auto& item : userData.itemDataList) {
        // Fills in only a missing skin; one that the player has chosen stays.
        if (item->skinKey.empty()) item->skinKey = ItemDataExtensions::GetDefaultSkinKey(*item);
        ItemDataExtensions::UpdateItemOptions(*item);
    }
}

RecordList<ItemData>& GameData::ItemDataList() {
    return userData.itemDataList;
}

// 0 doubles as "not computed yet". A power that really is 0 is therefore worked out again on each
// call.
float GameData::FactoryPower() {
    if (factoryPower == 0) UpdateItemFactoryPower();
    return factoryPower;
}

// Once the stored power is not 0, FactoryPower() just returns it, so a change to items, locks or
// skins shows only after this has run again.
void GameData::UpdateItemFactoryPower() {
    float sum = 0;
    for (const auto& item : userData.itemDataList) {
        if (!item->isLock) sum += ItemDataExtensions::GetFactoryPower(*item);
    }
    // The skin effect multiplies the whole sum and not single items: a sum of 200 with an effect
    // of 1.5 gives 300.
    factoryPower = sum * GetSkinEffectValue(eSkinSetEffectType::FactoryPower);
}

int GameData::GetTotalItemLevel() const {
    int total = 0;
    for (const auto& item : userData.itemDataList) {
        // Each unlocked item counts one more than its level, so that owning it counts even at
        // level 0. Unlocked items of level 0 and 4 give 1 + 5 = 6.
        if (!item->isLock) total = SaturateAdd(total, SaturateAdd(item->level, 1));
    }
    return total;
}

std::shared_ptr<ItemData> GameData::GetItemData(const SkinData& skin) const {
    return FindFirst(userData.itemDataList, [&](const ItemData& item) {
        const auto* row = DataManager::GetTableItemData(item.Key);
        // Both keys must be filled in. A row with only one of them never matches, even if that one
        // is the skin's key.
        if (!row || row->defaultSkinKey.empty() || row->itemSkinKey.empty()) return false;
        return row->defaultSkinKey == skin.Key || row->itemSkinKey == skin.Key;
    });
}

// The skin must not be null. The item takes the skin first, because the factory line of its class
// is then handed the item with the new skin already set.
void GameData::EquipSkinItemData(const std::shared_ptr<SkinData>& skin) {
    const auto item = GetItemData(*skin);
    if (!item) return;
    item->SetSkinData(skin);
    if (const auto line = GetFactoryLineData(item->classType)) FactoryDataExtensions::SetChangeItem(*line, *item);
}

// The first fitting helmet in line order decides and values are not added up: fitting helmets with
// 0.1 and 0.2 give 0.1. A line without a machine or item is passed over.
float GameData::GetItemOptionPassiveValue(eClassType classType, eGradeType grade,
                                          eItemOptionEffectValueType valueType) const {
    for (const auto& line : userData.factoryLineDataList) {
        const auto machine = FactoryDataExtensions::GetMachineHelmet(*line);
        if (!machine || !machine->ItemData()) continue;
        const auto passive =
            ItemDataExtensions::GetItemOptionData<ItemOptionPassiveSkillData>(*machine->ItemData(), grade);
        const auto* number = passive ? passive->GetFirstNumberValueData() : nullptr;
        // A number exists only if the passive does, so testing it first also guards the
        // dereference of the passive.
        if (number && number->valueType == valueType && Serves(*passive, classType)) return number->value;
    }
    return 0;
}

std::shared_ptr<ItemData> GameData::GetRandomItemData(eRewardType rewardType, eClassType classType,
                                                      eItemType itemType) const {
    const int grade = ItemDataExtensions::GetRewardGrade(rewardType);
    return ListExtensions::Random(FindAll(userData.itemDataList, [&](const ItemData& item) {
        // Without a class, any class up to the last purchased line is allowed, which relies on the
        // enum values following the order of purchase.
        const bool fitsClass = classType == eClassType::None ? item.classType <= userData.factoryLinePurchaseClassType
                                                             : item.classType == classType;
        const bool fitsType = itemType == eItemType::None || item.itemType == itemType;
        return fitsClass && fitsType && ItemDataExtensions::IsImprovedBy(item, grade);
    }));
}
