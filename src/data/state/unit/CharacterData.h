// A live hero: what its line made of it, the two items it was given, and how brave it turned out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/enums/HeroEnums.h"
#include "data/state/unit/UnitData.h"

struct FactoryLineData;
struct ItemData;
struct ItemOptionHelmetSkillData;

struct CharacterData final : UnitData {
    int gradeLevel = 1;
    int level = 1;
    std::string skinName;
    eClassType classType = eClassType::None;
    std::shared_ptr<ItemData> itemHelmet;
    std::shared_ptr<ItemData> itemWepone;
    eCharacterCourageType courageType = eCharacterCourageType::Normal;
    std::shared_ptr<ItemOptionHelmetSkillData> helmetSkill;  // Set when the helmet's skill was armed.

    using UnitData::UnitData;
};

namespace CharacterDataExtensions {

void Initialize(CharacterData& hero, const FactoryLineData& line);

// Items: the helmet first, then the weapon.
void ForEachItem(const CharacterData& hero, const std::function<void(ItemData&)>& callback);
bool ExistsItem(const CharacterData& hero, const std::function<bool(const ItemData&)>& predicate);
// True without a hero, so that a machine has nothing to hand out.
bool IsEquipItemData(const CharacterData* hero, const ItemData* item);
void AddItemData(CharacterData& hero, const std::shared_ptr<ItemData>& item);

// The row that stands in for a hero class in the colosseum, or null.
const TableCharacterDataEx* GetColosseumRow(std::string_view classKey);
// The stats before items, in the world and in the colosseum.
AbilityData GetAbility(const CharacterData& hero);
AbilityData GetPvPAbility(const CharacterData& hero);
// Computes the hero's stats anew, with the items it has received.
void UpdateAbility(CharacterData& hero);
void UpdatePvpAbility(CharacterData& hero);

// Rolls for the helmet's skill.
void UpdateHelmetSkill(CharacterData& hero);
// A fresh draw of the courage state.
eCharacterCourageType GetCourageState(const CharacterData& hero);

ePvPAttackType GetPvPAttackType(const CharacterData& hero);
float GetPvPDist(const CharacterData& hero);

}  // namespace CharacterDataExtensions
