/*
 * Turns table rows and levels into the figures and lines of the skill popups. The effect and
 * duration lines take a finished string, so a caller can append to the value first, as the gain
 * popup does with its green rise. The mana line computes its own value, which needs no level.
 */
#include "progression/skills/SkillTexts.h"

#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/enums/GrowthEnums.h"
#include "data/state/GameData.h"
#include "data/state/skill/SkillLevels.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Skill.h"

namespace {

void Show(UIItemIconNText& line, eSkillAbilityType icon, std::string_view captionKey, std::string_view value) {
    line.SetImage(ResourceManager::GetSprite(icon));
    line.SetText(Format("{0}\n<size=20>{1}</size>", LocalizeManager::Localize(captionKey), value));
}

}  // namespace

namespace SkillTexts {

int ManaCost(const TableSkillData& row) {
    return DataManager::GameData().GetSkinEffectSkillMpCost(row.mpCost);
}

// The rate is a fraction and the texts want percent: 1.5 becomes 150.
float EffectPercent(const TableSkillData& row, int level) {
    return SkillLevels::EffectRate1(row, level) * 100;
}

bool LastsSeconds(const TableSkillData& row) {
    return eSkillAbilityType{row.durationValueType} == eSkillAbilityType::time;
}

std::string DurationValue(const TableSkillData& row, float value) {
    return LastsSeconds(row) ? Util::GetSecondsText(value) : ToText(value, "0");
}

std::string EffectValue(const TableSkillData& row, float percent) {
    // The description of these two skills takes a second figure, how often the interval fits into
    // the row's duration: 5 / 0.5 gives 10. Their interval must not be zero; other rows return
    // before the division.
    const bool isShower = row.Key == TableKeys::Skill_Matero_251010001 || row.Key == TableKeys::Skill_Frost_251010002;
    if (!isShower) return Format(row.descFormat, percent);
    return Format(row.descFormat, percent, RoundToInt(row.durationValue / row.atkInterval));
}

void ShowEffect(UIItemIconNText& line, const TableSkillData& row, std::string_view value) {
    Show(line, eSkillAbilityType{row.effectValueType}, row.effectDescKey1, value);
    // Must follow Show, whose text it replaces: without a positive rate the line keeps its icon
    // but carries the caption alone.
    if (row.effectValueRate1 <= 0) line.SetLabel(row.effectDescKey1);
}

void ShowDuration(UIItemIconNText& line, const TableSkillData& row, std::string_view value) {
    const eSkillAbilityType type{row.durationValueType};
    Show(line, type, type == eSkillAbilityType::hp ? TableKeys::Localize_Ability2 : TableKeys::Localize_Popup39, value);
}

void ShowMana(UIItemIconNText& line, const TableSkillData& row) {
    Show(line, eSkillAbilityType::mp, TableKeys::Localize_Popup38, ToText(ManaCost(row)));
}

}  // namespace SkillTexts
