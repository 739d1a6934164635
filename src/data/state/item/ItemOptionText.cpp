// The names and descriptions of item options.
#include "data/state/item/ItemOptionData.h"

#include <array>
#include <cmath>

#include "TableKeys/ItemOption.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/DataHooks.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace GameData_ItemOption_Extensions {
namespace {

// What an option has nothing for stays empty.
using Arguments = std::array<std::string, 3>;

// Drops the sign, so the wording of the text has to say whether a value raises or lowers
// something: -15 reads "15".
std::string WholeNumber(float value) {
    return std::to_string(SaturateCast<int>(std::abs(value)));
}

// Takes a rate and not a percentage: 0.25 reads "25". The percent sign is not added here.
std::string Percent(float rate) {
    return WholeNumber(Util::GetRateToPercent(rate));
}

std::string ElementName(std::string_view key) {
    const auto* element = DataManager::GetTableElementalData(key);
    return element ? DataHooks::Current().Localize(element->localizeKey) : "";
}

// Empty, and not "0", when the key has no abnormal-state row.
std::string AbnormalPercent(std::string_view key) {
    const auto* abnormal = DataManager::GetTableAbnormalData(key);
    return abnormal ? Percent(abnormal->effectValue) : "";
}

// Shields count hits and recoveries count mana; every other value is a rate.
std::string SkillValue(const TableItemOptionData& row) {
    using enum eItemOptionEffectValueType;
    const eItemOptionEffectValueType type{row.effectValueType};
    const bool isCount = type == HelmetSkillShield || type == HelmetSkillRebirthMPRecovery;
    // A shield with the value 3 reads "3"; treated as a rate it would read "300".
    return isCount ? WholeNumber(row.effectValue) : Percent(row.effectValue);
}

// The position in the array is the number of the placeholder in the translated description, so
// changing the order here would put values in the wrong places of the texts.
Arguments GetArguments(const TableItemOptionData& row) {
    switch (eItemOptionEffectType{row.effectType}) {
        case eItemOptionEffectType::Ability: return {Percent(row.effectValue)};
        case eItemOptionEffectType::Elemental: {
            const auto* element = DataManager::GetTableElementalData(row.effectKey);
            // The second name needs the element's weakKey, so without the element row there is
            // nothing to fill in.
            if (!element) return {};
            // The weakKey leads to a second element row. If that one is missing, only the second
            // argument is empty.
            return {ElementName(row.effectKey), ElementName(element->weakKey)};
        }
        case eItemOptionEffectType::ActiveSkill: {
            const auto* action = DataManager::GetTableItemActionData(row.effectKey);
            // The chance stands in the option's own row, so it can be shown even when the action
            // row is missing.
            if (!action) return {Percent(row.actionRateMin)};
            return {Percent(row.actionRateMin), Percent(action->atkRate), AbnormalPercent(action->abnormalKey)};
        }
        case eItemOptionEffectType::PassiveSkill:
        case eItemOptionEffectType::HelmetSkill:
            // Here the effect key is looked up as an abnormal state. A key that is not in that
            // table leaves only the third argument empty.
            return {Percent(row.actionRateMin), SkillValue(row), AbnormalPercent(row.effectKey)};
        default: return {};
    }
}

// The small print under every helmet's SuperLegend option.
std::string GetHelmetFootnote() {
    // One fixed row supplies both the text and the rate, whichever helmet is shown. If it is
    // missing, the description simply ends without the extra line.
    const auto* row = DataManager::GetTableItemOptionData(TableKeys::ItemOption_203000010);
    if (!row) return "";
    // Starts with a line break because the caller appends it directly to the description.
    return "\n<size=30><color=yellow>" +
           Format(DataHooks::Current().Localize(row->descKey), Percent(row->actionRateMin)) + "</color></size>";
}

}  // namespace

std::string GetOptionName(const TableItemOptionData& row) {
    const std::string name = DataHooks::Current().Localize(row.nameKey);
    // The name is formatted only if the element row exists; otherwise the translated name is
    // returned untouched, with any placeholder still in it.
    const bool namesElement = eItemOptionEffectType{row.effectType} == eItemOptionEffectType::Elemental &&
                              DataManager::GetTableElementalData(row.effectKey);
    return namesElement ? Format(name, ElementName(row.effectKey)) : name;
}

std::string GetOptionDescription(const TableItemOptionData& row) {
    const auto [first, second, third] = GetArguments(row);
    std::string text = Format(DataHooks::Current().Localize(row.descKey), first, second, third);
    // Both conditions matter: other SuperLegend items and helmets of other grades end with their
    // own text.
    if (eGradeType{row.gradeLevel} == eGradeType::SuperLegend && eItemType{row.itemType} == eItemType::Helmet) {
        text += GetHelmetFootnote();
    }
    return text;
}

}  // namespace GameData_ItemOption_Extensions
