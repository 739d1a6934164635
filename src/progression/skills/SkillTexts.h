// A skill's figures at a level, and the three lines in which the popups show them.
#pragma once

#include <string>
#include <string_view>

class UIItemIconNText;
struct TableSkillData;

namespace SkillTexts {

// With the discount of the player's skin sets.
int ManaCost(const TableSkillData& row);
float EffectPercent(const TableSkillData& row, int level);
bool LastsSeconds(const TableSkillData& row);

// Seconds for a skill that lasts a time, else a plain count such as hits.
std::string DurationValue(const TableSkillData& row, float value);
// Empty for a skill whose effect has no figure.
std::string EffectValue(const TableSkillData& row, float percent);

// Each gives the line its icon, its caption and, below that, the value.
void ShowEffect(UIItemIconNText& line, const TableSkillData& row, std::string_view value);
void ShowDuration(UIItemIconNText& line, const TableSkillData& row, std::string_view value);
void ShowMana(UIItemIconNText& line, const TableSkillData& row);

}  // namespace SkillTexts
