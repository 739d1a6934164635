// The options an item earns, one for each grade above Normal. They are rebuilt from the tables and never saved.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/enums/HeroEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/state/IGameData.h"

// A declaration is enough here, since the functions below take the row only by reference.
struct TableItemOptionData;

// The common base lets values of different types share one list. Its virtual destructor also makes
// the type polymorphic, which the dynamic_cast in the getters below requires.
struct BaseItemOptionValueData {
    // Finer than the class of the value: many types share ItemOptionNumberValueData, so a reader
    // must check this before using the number, as GameData::GetItemOptionPassiveValue() does.
    eItemOptionEffectValueType valueType;

    explicit BaseItemOptionValueData(eItemOptionEffectValueType valueType) : valueType(valueType) {}
    virtual ~BaseItemOptionValueData() = default;
};

// Three of the types below hold a string. They are separate classes and not aliases, because the
// cast in the getters could not tell aliases apart.
template <class T>
struct ItemOptionValueData : BaseItemOptionValueData {
    T value;

    ItemOptionValueData(eItemOptionEffectValueType valueType, T value)
        : BaseItemOptionValueData(valueType), value(std::move(value)) {}

    // The reference lives only as long as this value object.
    const T& GetValue() const { return value; }
};

struct ItemOptionNumberValueData final : ItemOptionValueData<float> {
    using ItemOptionValueData::ItemOptionValueData;
};

// Holds the key of an element row.
struct ItemOptionElementalValueData final : ItemOptionValueData<std::string> {
    using ItemOptionValueData::ItemOptionValueData;
};

// Holds the key of an abnormal-state row.
struct ItemOptionAbnormalValueData final : ItemOptionValueData<std::string> {
    using ItemOptionValueData::ItemOptionValueData;
};

// Holds the key of an item-action row.
struct ItemOptionActionValueData final : ItemOptionValueData<std::string> {
    using ItemOptionValueData::ItemOptionValueData;
};

struct ItemOptionData : IGameData {
    // Filled by the constructor. It stays empty if the key has no table row or the row's value
    // type is None.
    RecordList<BaseItemOptionValueData> itemOptionValueDatas;
    // The constructor replaces this with the grade of the row, and keeps Normal if there is no
    // row.
    eGradeType gradeType = eGradeType::Normal;

    // Runs before the derived part of an option exists, so the functions it calls may use only the
    // members of this base.
    explicit ItemOptionData(std::string_view key);
    virtual ~ItemOptionData() = default;

    // Null means either that the index is past the end or that the value there has another class;
    // the caller cannot tell which. The option's list keeps ownership of the result.
    template <class T>
    const T* GetValueData(std::size_t index) const {
        return index < itemOptionValueDatas.size() ? dynamic_cast<const T*>(itemOptionValueDatas[index].get())
                                                   : nullptr;
    }

    // Skips values of other classes instead of stopping at them. In a list with an action value
    // followed by a number, asking for the number finds the second entry, while GetValueData(0)
    // would give null.
    template <class T>
    const T* GetFirstValueData() const {
        for (const auto& value : itemOptionValueDatas) {
            if (const auto* typed = dynamic_cast<const T*>(value.get())) return typed;
        }
        return nullptr;
    }
};

// An option whose value is a number.
struct ItemOptionNumberData : ItemOptionData {
    using ItemOptionData::ItemOptionData;

    // Null for an option without a number. Use this rather than GetFirstNumberValue() where a
    // missing number must differ from 0 or where the value type matters.
    const ItemOptionNumberValueData* GetFirstNumberValueData() const;
    // 0 for an option without a number.
    float GetFirstNumberValue() const;
};

struct ItemOptionAbilityData final : ItemOptionNumberData {
    using ItemOptionNumberData::ItemOptionNumberData;
};

struct ItemOptionElementalData final : ItemOptionData {
    using ItemOptionData::ItemOptionData;

    const ItemOptionElementalValueData* GetFirstElementalValueData() const;
};

struct ItemOptionActiveSkillData final : ItemOptionData {
    using ItemOptionData::ItemOptionData;

    const ItemOptionActionValueData* GetFirstSkillValueData() const;
};

// Remembers the class because the effect may reach other heroes: whoever asks from outside the
// item needs to know whose helmet it is.
struct ItemOptionPassiveSkillData final : ItemOptionNumberData {
    eClassType classType;  // The class of the item that carries the option.

    // The base loads grade and value by the key; the class comes from the caller and not from the
    // option's row.
    ItemOptionPassiveSkillData(std::string_view key, eClassType classType)
        : ItemOptionNumberData(key), classType(classType) {}
};

struct ItemOptionHelmetSkillData final : ItemOptionNumberData {
    using ItemOptionNumberData::ItemOptionNumberData;
};

namespace GameData_ItemOption_Extensions {

eGradeType GetGradeType(const ItemOptionData& option);
eItemOptionEffectType GetEffectType(const ItemOptionData& option);
eItemOptionEffectTarget GetEffectTarget(const ItemOptionData& option);
eItemOptionTimingType GetTimingType(const ItemOptionData& option);
std::string GetItemOptionHelmetMarkName(const ItemOptionData& option);
void UpdateOptionValueList(ItemOptionData& option);
std::shared_ptr<BaseItemOptionValueData> CreateItemOptionValueData(eItemOptionEffectValueType valueType, float value,
                                                                   std::string_view key);

// The texts of the item screens, in the player's language.
std::string GetOptionName(const TableItemOptionData& row);
// A SuperLegend helmet option gets a further line below its own description.
std::string GetOptionDescription(const TableItemOptionData& row);

}  // namespace GameData_ItemOption_Extensions
