/*
 * Builds a hero's fighting state from its factory line, its items, the training and chance.
 * Initialize copies grade, level, class and looks from the line, AddItemData hands over the
 * equipment, and UpdateAbility or UpdatePvpAbility computes the stats from scratch, so repeated
 * calls do not pile up bonuses. Courage is drawn from the finished stats, so the stats come first,
 * and a hero that turns Super needs UpdateAbility once more to receive its multipliers.
 */
#include "data/state/unit/CharacterData.h"

#include <charconv>
#include <utility>

#include "TableKeys/Define.h"
#include "TableKeys/Training.h"
#include "core/Util.h"
#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/ability/Courage.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/unit/ClassAttack.h"

namespace CharacterDataExtensions {
namespace {

// A class's colosseum row lies this far beyond its ordinary one.
constexpr std::int64_t kColosseumKeyOffset = 100'000;

// Courage and helmet skills have no place in the colosseum, nor before the game has started.
bool AllowsLuck() {
    const eGameState state = DataManager::GameData().CurrentGameState;
    return state != eGameState::None && state != eGameState::Colosseum;
}

void AddItemBonuses(CharacterData& hero) {
    ForEachItem(hero,
                [&](const ItemData& item) { hero.ability = hero.ability + ItemDataExtensions::GetAbilityItem(item); });
}

}  // namespace

void Initialize(CharacterData& hero, const FactoryLineData& line) {
    hero.gradeLevel = FactoryDataExtensions::GetGradeLevel(line, eGameState::World);
    hero.level = FactoryDataExtensions::GetLevel(line, eGameState::World);
    hero.classType = line.classType;
    const auto& costume = line.CostumeData();
    // A line may have no costume, or one without a row; skinName then keeps the value it had.
    const auto* row = costume ? DataManager::GetTableSkinItemData(costume->Key) : nullptr;
    if (row) hero.skinName = row->skeletonCharacterSkinName;
}

void ForEachItem(const CharacterData& hero, const std::function<void(ItemData&)>& callback) {
    // Calling an empty std::function throws, so it is turned away first.
    if (!callback) return;
    if (hero.itemHelmet) callback(*hero.itemHelmet);
    if (hero.itemWepone) callback(*hero.itemWepone);
}

bool ExistsItem(const CharacterData& hero, const std::function<bool(const ItemData&)>& predicate) {
    if (!predicate) return false;
    return (hero.itemHelmet && predicate(*hero.itemHelmet)) || (hero.itemWepone && predicate(*hero.itemWepone));
}

bool IsEquipItemData(const CharacterData* hero, const ItemData* item) {
    if (!hero) return true;
    // Items are compared by Key, not by address, so a separate copy of the same item counts as
    // worn. A hero with no item to compare gives false.
    return item && ExistsItem(*hero, [item](const ItemData& worn) { return worn.Key == item->Key; });
}

// Each type has one slot, and a new item replaces the old one there. Items of other types are
// ignored.
void AddItemData(CharacterData& hero, const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    if (item->itemType == eItemType::Weapon) hero.itemWepone = item;
    if (item->itemType == eItemType::Helmet) hero.itemHelmet = item;
}

const TableCharacterDataEx* GetColosseumRow(std::string_view classKey) {
    int number = 0;
    // Only a key that starts with a number fitting an int gets through. Key 2003 leads to row
    // 102003; the sum is made in 64 bits, so it cannot overflow.
    if (std::from_chars(classKey.data(), classKey.data() + classKey.size(), number).ec != std::errc()) return nullptr;
    return DataManager::GetTableCharacterData(std::to_string(number + kColosseumKeyOffset));
}

// Reads the line as it is now, not the level and grade copied into the hero, so a line upgraded
// since then counts at the next update. Without a line the stats are the default ones.
AbilityData GetAbility(const CharacterData& hero) {
    const auto line = DataManager::GameData().GetFactoryLineData(hero.classType);
    return line ? FactoryDataExtensions::GetCharacterAbility(*line, eGameState::World) : AbilityData{};
}

AbilityData GetPvPAbility(const CharacterData& hero) {
    const auto* row = GetColosseumRow(hero.Key);
    return row ? AbilityData(*row) : AbilityData{};
}

void UpdateAbility(CharacterData& hero) {
    AbilityData& ability = hero.ability;
    ability = GetAbility(hero);
    AddItemBonuses(hero);
    const Infinite training = DataManager::GameData().GetTrainingEffectValue(TableKeys::Training_AtackSpeed_350030008);
    // The bonus divides: an atkSpeed of 1.2 with an effect of 0.2 becomes 1. The added 1 leaves
    // the value alone when there is no effect.
    ability.atkSpeed /= static_cast<float>(training) + 1;
    ability.CompleteData();

    // The courage multipliers come after CompleteData, which therefore works on the figures
    // without them.
    if (hero.courageType != eCharacterCourageType::Super) return;
    ability.atk *= DataManager::GetDefineValue(TableKeys::Define_COURAGE_SUPER_ATK_RATE);
    ability.moveSpeed *= DataManager::GetDefineValue(TableKeys::Define_COURAGE_SUPER_MOVESPEED_RATE);
    ability.atkSpeed /= DataManager::GetDefineValue(TableKeys::Define_COURAGE_SUPER_ATKSPEED_RATE);
}

// Starts from the colosseum row found by the hero's Key and adds the items; neither the line's
// level, the training nor courage enters.
void UpdatePvpAbility(CharacterData& hero) {
    hero.ability = GetPvPAbility(hero);
    AddItemBonuses(hero);
    hero.ability.CompleteData();
}

// Only ever sets helmetSkill: a failed roll or a barred battle leaves the earlier value in place.
void UpdateHelmetSkill(CharacterData& hero) {
    if (!hero.itemHelmet) return;
    auto skill =
        ItemDataExtensions::GetItemOptionData<ItemOptionHelmetSkillData>(*hero.itemHelmet, eGradeType::SuperLegend);
    const auto* row = skill ? DataManager::GetTableItemOptionData(skill->Key) : nullptr;
    if (!row || !Util::Math::IsProbability(Util::GetRateToPercent(row->actionRateMin))) return;

    const eGameState battle = DataManager::GameData().GetCurrentBattleState();
    const bool steals =
        eItemOptionEffectValueType{row->effectValueType} == eItemOptionEffectValueType::HelmetSkillSteal;
    // Stealing skills are barred from these two battles, while other helmet skills still work
    // there.
    if (steals && (battle == eGameState::Raid || battle == eGameState::BossChallenge)) return;
    if (AllowsLuck()) hero.helmetSkill = std::move(skill);
}

// Returns the draw without storing it. hero.ability.courage must be computed beforehand, as the
// odds come from it.
eCharacterCourageType GetCourageState(const CharacterData& hero) {
    if (!DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryPurchase) || !AllowsLuck()) {
        return eCharacterCourageType::Normal;
    }
    const CourageOdds odds(hero.ability.courage);
    // One roll decides between all three outcomes, with the two chances laid end to end: at 10 for
    // Super and 5 for Stupid, a roll of 8 is Super, 12 is Stupid and 50 is Normal.
    const float roll = Util::Math::GetProbability();
    if (roll <= odds.superPercent) return eCharacterCourageType::Super;
    if (roll <= odds.superPercent + odds.stupidPercent) return eCharacterCourageType::Stupid;
    return eCharacterCourageType::Normal;
}

ePvPAttackType GetPvPAttackType(const CharacterData& hero) {
    return Util::GetPvPAttackType(hero.classType);
}

float GetPvPDist(const CharacterData& hero) {
    return Util::GetPvPAttackDist(GetPvPAttackType(hero));
}

}  // namespace CharacterDataExtensions
