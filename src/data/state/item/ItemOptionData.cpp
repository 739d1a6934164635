/*
 * Turns rows of the item option table into the grade and the typed value that an option carries.
 * The constructor stores the key first, because the functions that read the grade and the value
 * look the row up by that key; the tables must be loaded by then. The class of the value follows
 * from the row's value type, and the typed getters later find the value by that class. Effect
 * type, target, timing and mark are not stored but read from the table at each call.
 */
#include "data/state/item/ItemOptionData.h"

#include "data/DataManager.h"

ItemOptionData::ItemOptionData(std::string_view key) {
    Key = key;
    gradeType = GameData_ItemOption_Extensions::GetGradeType(*this);
    GameData_ItemOption_Extensions::UpdateOptionValueList(*this);
}

const ItemOptionNumberValueData* ItemOptionNumberData::GetFirstNumberValueData() const {
    return GetFirstValueData<ItemOptionNumberValueData>();
}

float ItemOptionNumberData::GetFirstNumberValue() const {
    const auto* number = GetFirstNumberValueData();
    return number ? number->value : 0;
}

const ItemOptionElementalValueData* ItemOptionElementalData::GetFirstElementalValueData() const {
    return GetFirstValueData<ItemOptionElementalValueData>();
}

const ItemOptionActionValueData* ItemOptionActiveSkillData::GetFirstSkillValueData() const {
    // Null if the row's value type is not Action, even though the option is an active skill.
    return GetFirstValueData<ItemOptionActionValueData>();
}

namespace GameData_ItemOption_Extensions {

eGradeType GetGradeType(const ItemOptionData& option) {
    const auto* row = DataManager::GetTableItemOptionData(option.Key);
    return row ? eGradeType{row->gradeLevel} : eGradeType::Normal;
}

eItemOptionEffectType GetEffectType(const ItemOptionData& option) {
    const auto* row = DataManager::GetTableItemOptionData(option.Key);
    return row ? eItemOptionEffectType{row->effectType} : eItemOptionEffectType::None;
}

eItemOptionEffectTarget GetEffectTarget(const ItemOptionData& option) {
    const auto* row = DataManager::GetTableItemOptionData(option.Key);
    return row ? eItemOptionEffectTarget{row->effectTarget} : eItemOptionEffectTarget::None;
}

eItemOptionTimingType GetTimingType(const ItemOptionData& option) {
    const auto* row = DataManager::GetTableItemOptionData(option.Key);
    // Unlike effect type and target, the timing has no None to fall back on: an option without a
    // row counts as Equip.
    return row ? eItemOptionTimingType{row->timingType} : eItemOptionTimingType::Equip;
}

std::string GetItemOptionHelmetMarkName(const ItemOptionData& option) {
    const auto* row = DataManager::GetTableItemOptionData(option.Key);
    return row ? row->helmetMarkIconName : "";
}

void UpdateOptionValueList(ItemOptionData& option) {
    const auto* row = DataManager::GetTableItemOptionData(option.Key);
    // A list that is already filled stays as it is, so a second call cannot add the value twice.
    if (!row || !option.itemOptionValueDatas.empty()) return;
    const eItemOptionEffectValueType valueType{row->effectValueType};
    if (valueType == eItemOptionEffectValueType::None) return;
    option.itemOptionValueDatas.push_back(CreateItemOptionValueData(valueType, row->effectValue, row->effectKey));
}

// Uses either the value or the key, depending on the type, and ignores the other.
std::shared_ptr<BaseItemOptionValueData> CreateItemOptionValueData(eItemOptionEffectValueType valueType, float value,
                                                                   std::string_view key) {
    using enum eItemOptionEffectValueType;
    switch (valueType) {
        case Action: return std::make_shared<ItemOptionActionValueData>(valueType, std::string(key));
        case Abnormal: return std::make_shared<ItemOptionAbnormalValueData>(valueType, std::string(key));
        case Elemental: return std::make_shared<ItemOptionElementalValueData>(valueType, std::string(key));
        // All remaining types share the number class; HelmetSkillShield with 3 becomes a number
        // value of 3. None would end up here as well, which is why UpdateOptionValueList() returns
        // before calling.
        default: return std::make_shared<ItemOptionNumberValueData>(valueType, value);
    }
}

}  // namespace GameData_ItemOption_Extensions
