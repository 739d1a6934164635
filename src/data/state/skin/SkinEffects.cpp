// The player's skins as a whole, and the effects of their sets.
#include "data/state/GameData.h"

#include <utility>

#include "data/DataManager.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/skin/SkinData.h"
#include "engine/base/Math.h"

namespace {

// Intervals, costs and damage taken get better by getting smaller.
bool Shrinks(eSkinSetEffectType type) {
    using enum eSkinSetEffectType;
    // A type not listed here is treated as growing, so a new effect that should lower its figure
    // needs a case.
    switch (type) {
        case AllATKSpeed:
        case AllPosionDamage:
        case AllColdDamage:
        case AllFireDamage:
        case TrainingLevelUpCostRate:
        case FactoryLevelUpCostRate:
        case SkillUseMPCostRate: return true;
        default: return false;
    }
}

// Every item has one of these from the start, so they are not saved.
bool IsDefaultItemSkin(const TableSkinItemData& row) {
    return eSkinType{row.skinType} == eSkinType::Item && eSkinGainType{row.gainType} == eSkinGainType::Hold;
}

}  // namespace

// Adds only what is missing, so OnStart_Skin can run it again at each start to give new table rows
// a record. Costumes are taken whatever their gain type.
void GameData::InitializeData_Skin() {
    for (const auto& row : DataManager::Instance()->TableSkinItemDictionary) {
        const eSkinType type{row.skinType};
        if (type == eSkinType::Costume) FindOrAdd(userData.skinCostumeDataList, row.Key);
        if (type == eSkinType::Item && !IsDefaultItemSkin(row)) FindOrAdd(userData.skinItemDataList, row.Key);
    }
}

void GameData::OnStart_Skin() {
    InitializeData_Skin();
    for (const auto& row : DataManager::Instance()->TableSkinItemDictionary) {
        if (IsDefaultItemSkin(row)) FindOrAdd(SkinDefaultItemDataList, row.Key);
    }

    // The sets hold pointers into the player's lists and are built anew each time. The records
    // must therefore be complete before this point.
    SkinSetDataList.clear();
    for (const auto& row : DataManager::Instance()->TableSkinItemSetDictionary) {
        auto set = std::make_shared<SkinSetData>();
        set->Key = row.Key;
        set->costumeData = FindByKey(userData.skinCostumeDataList, row.costumeKey);
        set->helmetData = FindByKey(userData.skinItemDataList, row.helmetKey);
        set->weaponData = FindByKey(userData.skinItemDataList, row.weaponKey);
        // Only sets with all three records are kept. UpdateSkinEffect relies on that when it uses
        // the costume without a null check.
        if (set->costumeData && set->helmetData && set->weaponData) SkinSetDataList.push_back(std::move(set));
    }
    UpdateSkinEffect();
}

RecordList<SkinData>& GameData::SkinCostumeDataList() {
    return userData.skinCostumeDataList;
}

RecordList<SkinData>& GameData::SkinItemDataList() {
    return userData.skinItemDataList;
}

void GameData::UpdateSkinEffect() {
    using namespace SkinSetDataExtensions;
    // Effects build on what the dictionary holds, so without clearing it a second call would apply
    // each of them twice.
    skinEffectDict.clear();
    for (const auto& set : SkinSetDataList) {
        // The costume's gold rate counts as soon as the costume is gained, even if the other
        // pieces of its set are not.
        if (set->costumeData->isGain) {
            CalculateSkinEffectValue(eSkinSetEffectType::GoldRate,
                                     SkinDataExtensions::GetAbility(*set->costumeData).goldRate);
        }
        for (const SkinSetEffect& effect : {GetSkinSetEffectValue2(*set), GetSkinSetEffectValue3(*set)}) {
            if (effect.type != eSkinSetEffectType::None) CalculateSkinEffectValue(effect.type, effect.value);
        }
    }
    UpdateItemFactoryPower();
}

// Critical adds up: two effects of 0.05 give 0.1. The others multiply: two of 0.1 give 1.21 for a
// type that grows and 0.81 for one that shrinks.
void GameData::CalculateSkinEffectValue(eSkinSetEffectType type, float value) {
    const float before = GetSkinEffectValue(type);
    if (type == eSkinSetEffectType::AllCritical) {
        skinEffectDict[type] = before + value;
    } else {
        skinEffectDict[type] = before * (Shrinks(type) ? 1 - value : 1 + value);
    }
}

float GameData::GetSkinEffectValue(eSkinSetEffectType type) const {
    if (const auto found = skinEffectDict.find(type); found != skinEffectDict.end()) return found->second;
    // The neutral start for a type without effects: 0 where values are added, 1 where they are
    // multiplied. CalculateSkinEffectValue builds on it, so the two must agree on which type adds.
    return type == eSkinSetEffectType::AllCritical ? 0 : 1;
}

int GameData::GetSkinEffectSkillMpCost(int cost) const {
    return SaturateCast<int>(GetSkinEffectValue(eSkinSetEffectType::SkillUseMPCostRate) * static_cast<float>(cost));
}

// Adds to the counts it is given and does not reset them, so the caller sets their start. Item
// skins count whatever their element, but costumes of the Normal element are left out of both
// counts. The default item skins are kept in a list of their own and do not count.
void GameData::CalcSkinCount(eSkinElemental element, int& allCount, int& elementCount) const {
    const auto count = [&](const SkinData& skin) {
        if (!skin.isGain) return;
        ++allCount;
        if (SkinDataExtensions::GetElemental(skin) == element) ++elementCount;
    };
    for (const auto& skin : userData.skinItemDataList) count(*skin);
    for (const auto& skin : userData.skinCostumeDataList) {
        if (SkinDataExtensions::GetElemental(*skin) != eSkinElemental::Normal) count(*skin);
    }
}
