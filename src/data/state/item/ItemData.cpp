/*
 * Works out what an item is and gives, from its own grade, level and skin key and from the table
 * row found by its Key. Options are not saved, so UpdateItemOptions has to rebuild them whenever
 * the grade is set or the item is loaded. GetItemOptionData then finds an option by its grade, and
 * GetAbilityItem and GetElemental take their option values through it. When the row is missing,
 * the lookups return a default such as None, Sword or an empty string.
 */
#include "data/state/item/ItemData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "TableKeys/Define.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/user/eCoinType.h"
#include "engine/base/Format.h"
#include "engine/serial/Archive.h"

ItemData::ItemData(std::string_view key) {
    // Set first, because both lookups below find the row by it.
    Key = key;
    itemType = ItemDataExtensions::GetItemType(*this);
    classType = ItemDataExtensions::GetClassType(*this);
}

const std::shared_ptr<SkinData>& ItemData::SkinData() const {
    // The pointer is reused only while its key equals skinKey, so writing skinKey directly takes
    // effect on the next call. A skin given to SetSkinData matches by key and stays, even if the
    // player's list does not hold it.
    if (!skinData || skinData->Key != skinKey)
        skinData = FindByKey(DataManager::GameData().SkinItemDataList(), skinKey);
    return skinData;
}

void ItemData::SetSkinData(std::shared_ptr<::SkinData> skin) {
    // The key has to be read before the next line moves the pointer away. A null skin clears both.
    skinKey = skin ? skin->Key : "";
    skinData = std::move(skin);
}

void ItemData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("gradeLevel", gradeLevel);
    archive.Field("level", level);
    archive.Field("exp", exp);
    archive.Field("classType", classType);
    archive.Field("itemType", itemType);
    archive.Field("isLock", isLock);
    archive.Field("skinKey", skinKey);
}

namespace ItemDataExtensions {
namespace {

// The share of its base defence and critical chance that an item gains with each grade.
constexpr float kGainPerGrade = 0.5f;

// Grade 1 is at position 0. GetFactoryPowerMultipler takes its upper limit from this array's size,
// so another entry here admits another grade.
constexpr std::array kFactoryPowerByGrade = {
    TableKeys::Define_FACTORYPOWER_RATE_1, TableKeys::Define_FACTORYPOWER_RATE_2, TableKeys::Define_FACTORYPOWER_RATE_3,
    TableKeys::Define_FACTORYPOWER_RATE_4, TableKeys::Define_FACTORYPOWER_RATE_5, TableKeys::Define_FACTORYPOWER_RATE_6,
    TableKeys::Define_FACTORYPOWER_RATE_7, TableKeys::Define_FACTORYPOWER_RATE_8};

// One colour for each grade from Normal to Myth, in that order. SetTextColorHex checks the grade
// against those two names and not against this size, so the range and the array must change
// together.
constexpr std::array kColorByGrade = {"#a6a6a6", "#e1af00", "#00c4c0", "#962bdc",
                                      "#c446a0", "#F26114", "#F20707", "#FFFFFF"};
constexpr const char* kColorOfUnknownGrade = "#000000";

// Null for a row of no known effect.
std::shared_ptr<ItemOptionData> CreateOption(const TableItemOptionData& row, eClassType classType) {
    switch (eItemOptionEffectType{row.effectType}) {
        case eItemOptionEffectType::Ability: return std::make_shared<ItemOptionAbilityData>(row.Key);
        case eItemOptionEffectType::Elemental: return std::make_shared<ItemOptionElementalData>(row.Key);
        case eItemOptionEffectType::ActiveSkill: return std::make_shared<ItemOptionActiveSkillData>(row.Key);
        case eItemOptionEffectType::PassiveSkill:
            return std::make_shared<ItemOptionPassiveSkillData>(row.Key, classType);
        case eItemOptionEffectType::HelmetSkill: return std::make_shared<ItemOptionHelmetSkillData>(row.Key);
        default: return nullptr;
    }
}

// The passives of the helmets on all lines, and the critical chance of the skin sets.
void ApplyFactoryBonuses(AbilityDataItem& bonus, const ItemData& item) {
    const GameData& game = DataManager::GameData();
    // Asks for the SuperLegend passive of the item's class. The floor of 0 keeps a negative answer
    // from weakening the item.
    const auto passive = [&](eItemOptionEffectValueType valueType) {
        return std::max(0.f, game.GetItemOptionPassiveValue(item.classType, eGradeType::SuperLegend, valueType));
    };

    // A passive of 0.2 makes this 1.2, so an attack rate of 50 becomes 60, and health grows by the
    // same factor.
    const float strength = 1 + passive(eItemOptionEffectValueType::AttackNHPRate);
    bonus.atkRate *= strength;
    bonus.hpRate *= strength;
    // Critical chance goes to weapons only; other items stop here with the attack and health gain.
    if (item.itemType != eItemType::Weapon) return;
    bonus.criPer += Util::GetRateToPercent(passive(eItemOptionEffectValueType::CriticalRate));
    bonus.criPer += Util::GetRateToPercent(std::max(0.f, game.GetSkinEffectValue(eSkinSetEffectType::AllCritical)));
}

// The Rare option raises either health or attack, as its value type says: 0.1 adds a tenth. Other
// value types change nothing here.
void ApplyRareOption(AbilityDataItem& bonus, const ItemData& item) {
    const auto* option =
        GetItemOptionValueData<ItemOptionAbilityData, ItemOptionNumberValueData>(item, eGradeType::Rare);
    if (!option) return;
    if (option->valueType == eItemOptionEffectValueType::HPRate) bonus.hpRate *= 1 + option->value;
    if (option->valueType == eItemOptionEffectValueType::AttackRate) bonus.atkRate *= 1 + option->value;
}

}  // namespace

eItemType GetItemType(const ItemData& item) {
    const auto* row = DataManager::GetTableItemData(item.Key);
    return row ? eItemType{row->itemType} : eItemType::None;
}

eClassType GetClassType(const ItemData& item) {
    const auto* row = DataManager::GetTableItemData(item.Key);
    return row ? eClassType{row->classType} : eClassType::Sword;
}

// Whatever is not a helmet is paid for with the weapon coin.
eCoinType GetCoinType(const ItemData& item) {
    return item.itemType == eItemType::Helmet ? eCoinType::Helmet : eCoinType::Weapon;
}

std::shared_ptr<MachineData> GetMachine(const ItemData& item, const FactoryLineData& line) {
    switch (item.itemType) {
        case eItemType::Helmet: return FactoryDataExtensions::GetMachine(line, eMachineType::Helmet);
        case eItemType::Weapon: return FactoryDataExtensions::GetMachine(line, eMachineType::Weapon);
        default: return nullptr;
    }
}

// Compares keys and not pointers, so a copy made by a promotion or draw counts as equipped along
// with the item it came from.
bool IsEquipItem(const ItemData& item, const FactoryLineData& line) {
    const auto machine = GetMachine(item, line);
    return machine && machine->itemKey == item.Key;
}

void UpdateItemOptions(ItemData& item) {
    item.itemOptionList.clear();
    const auto* row = DataManager::GetTableItemData(item.Key);
    if (!row) return;

    // The row lists its options by grade, starting at Rare.
    int grade = static_cast<int>(eGradeType::Rare);
    for (const std::string& key : row->optionKeyList) {
        const auto* optionRow = DataManager::GetTableItemOptionData(key);
        // Stops at the first option above the item's grade, so a Unique item gets the first two
        // keys and a Normal one gets none. A missing option row ends the list as well.
        if (grade++ > item.gradeLevel || !optionRow) return;
        if (auto option = CreateOption(*optionRow, item.classType)) item.itemOptionList.push_back(std::move(option));
    }
}

std::shared_ptr<ItemOptionData> GetItemOptionData(const ItemData& item, eGradeType grade) {
    if (grade < eGradeType::Rare) return nullptr;
    // Rare is position 0 and Unique position 1. A position past the end means the item has not
    // reached that grade, and gives null.
    const int position = static_cast<int>(grade) - static_cast<int>(eGradeType::Rare);
    return position < std::ssize(item.itemOptionList) ? item.itemOptionList[position] : nullptr;
}

AbilityDataItem GetAbilityItem(const ItemData& item) {
    const auto* row = DataManager::GetTableItemData(item.Key);
    if (!row) return {};

    const float promotions = static_cast<float>(item.gradeLevel) - 1;
    const auto level = static_cast<float>(item.level);
    AbilityDataItem bonus(*row);
    // Each grade doubles the rate and each level adds the base once more: a base of 10 at grade 3
    // and level 4 gives 4 * (10 + 40) = 200.
    bonus.atkRate = std::exp2(promotions) * (bonus.atkRate + bonus.atkRate * level);
    bonus.hpRate = std::exp2(promotions) * (bonus.hpRate + bonus.hpRate * level);
    // Grows by half the base per grade and ignores the level: 10 at grade 3 becomes 10 + 10 * 0.5
    // * 2 = 20.
    bonus.criPer += bonus.criPer * kGainPerGrade * promotions;
    bonus.def += bonus.def * kGainPerGrade * promotions;
    // Has to follow the grade steps, since it adds flat critical chance that would otherwise be
    // scaled up with the base.
    ApplyFactoryBonuses(bonus, item);
    ApplyRareOption(bonus, item);
    bonus.atkSpeed *= DataManager::GameData().GetSkinEffectValue(eSkinSetEffectType::AllATKSpeed);
    return bonus;
}

// Levels are stored from 0, so one is added to let a new item count: a rate of 2 at level 4 gives
// 2 * 5 = 10.
float GetFactoryPower(const ItemData& item) {
    return GetFactoryPowerMultipler(item.gradeLevel) * (static_cast<float>(item.level) + 1);
}

float GetFactoryPowerMultipler(int grade) {
    if (grade < 1 || grade > std::ssize(kFactoryPowerByGrade)) return -1;
    return DataManager::GetDefineValue(kFactoryPowerByGrade[grade - 1]);
}

// The element comes from the Unique option. An item without one has the normal element.
std::string GetElemental(const ItemData& item) {
    const auto* element =
        GetItemOptionValueData<ItemOptionElementalData, ItemOptionElementalValueData>(item, eGradeType::Unique);
    return element ? element->value : ElementalData::Normal().Key;
}

std::string GetDefaultSkinKey(const ItemData& item) {
    const auto* row = DataManager::GetTableItemData(item.Key);
    return row ? row->defaultSkinKey : "";
}

std::string GetItemSkinKey(const ItemData& item) {
    const auto* row = DataManager::GetTableItemData(item.Key);
    return row ? row->itemSkinKey : "";
}

// The skin being worn decides the look; the item's own resource is used only when skinKey has no
// row.
std::string GetItemResourceKey(const ItemData& item) {
    if (const auto* skin = DataManager::GetTableSkinItemData(item.skinKey)) return skin->resourceKey;
    const auto* row = DataManager::GetTableItemData(item.Key);
    return row ? row->resourceKey : "";
}

// Looks up the skin named by the table row, not the skinKey being worn, so the result can differ
// from ItemData::SkinData().
std::shared_ptr<SkinData> GetSkinData(const ItemData& item) {
    const auto* row = DataManager::GetTableItemData(item.Key);
    return row ? FindByKey(DataManager::GameData().SkinItemDataList(), row->itemSkinKey) : nullptr;
}

eNoticeIconMarkType GetNoticeSkinMark(const ItemData& item) {
    const auto skin = GetSkinData(item);
    return skin ? skin->noticeMark : eNoticeIconMarkType::None;
}

std::string SetTextColorHex(eGradeType grade, std::string_view text) {
    const bool isKnown = grade >= eGradeType::Normal && grade <= eGradeType::Myth;
    return Format("<color={0}>{1}</color>", isKnown ? kColorByGrade[static_cast<int>(grade) - 1] : kColorOfUnknownGrade,
                  text);
}

}  // namespace ItemDataExtensions
