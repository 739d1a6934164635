/*
 * Turns skin records into what their table rows say, and works out which effects a set has earned.
 * The readers find the row by the skin's key and fall back to a plain value when there is none, so
 * a saved skin that has left the table still gets an answer. Set effects depend on the gained flag
 * of the pieces, which is saved with each skin, while the sets' figures come from the table.
 */
#include "data/state/skin/SkinData.h"

#include <cmath>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/DataHooks.h"
#include "engine/base/Math.h"
#include "engine/serial/Archive.h"

SkinData::SkinData(std::string_view key) {
    Key = key;
    const auto* row = DataManager::GetTableSkinItemData(key);
    // Skins of the Hold type are the player's from the start. Others begin locked and not gained,
    // as does a key without a row.
    isGain = row && eSkinGainType{row->gainType} == eSkinGainType::Hold;
    isLock = !isGain;
}

void SkinData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("isLock", isLock);
    archive.Field("isGain", isGain);
    archive.Field("noticeMark", noticeMark);
}

void SkinItemData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("isLock", isLock);
    archive.Field("isGain", isGain);
}

namespace SkinDataExtensions {

std::string GetName(const SkinData& skin) {
    const auto* row = DataManager::GetTableSkinItemData(skin.Key);
    return row ? DataHooks::Current().Localize(row->nameKey) : "";
}

AbilityDataSkin GetAbility(const SkinData& skin) {
    const auto* row = DataManager::GetTableSkinItemData(skin.Key);
    return row ? AbilityDataSkin(*row) : AbilityDataSkin{};
}

eSkinType GetSkinType(const SkinData& skin) {
    const auto* row = DataManager::GetTableSkinItemData(skin.Key);
    return row ? eSkinType{row->skinType} : eSkinType::None;
}

eClassType GetClassType(const SkinData& skin) {
    const auto* row = DataManager::GetTableSkinItemData(skin.Key);
    return row ? eClassType{row->classType} : eClassType::Sword;
}

int GetGrade(const SkinData& skin) {
    const auto* row = DataManager::GetTableSkinItemData(skin.Key);
    return row ? row->grade : 1;
}

eSkinElemental GetElemental(const SkinData& skin) {
    const auto* row = DataManager::GetTableSkinItemData(skin.Key);
    return row ? eSkinElemental{row->elemental} : eSkinElemental::Normal;
}

eNoticeIconMarkType GetNoticeIconType(const SkinData& skin) {
    return skin.noticeMark;
}

int GetGradeValue(int grade) {
    const auto rate = static_cast<float>(DataManager::GetDefineInt(TableKeys::Define_ITEM_PROMOTION_PRICE_RATE));
    // The rate is raised to one less than the grade: with a rate of 3, grade 1 is worth 1 and
    // grade 3 is worth 9.
    return SaturateCast<int>(std::pow(rate, static_cast<float>(grade) - 1));
}

}  // namespace SkinDataExtensions

namespace SkinSetDataExtensions {

int GetSkinSetCount(const SkinSetData& set) {
    // A missing piece counts as not gained, so a set that is not fully filled in can be asked too.
    const auto gained = [](const auto& piece) { return piece && piece->isGain ? 1 : 0; };
    return gained(set.costumeData) + gained(set.helmetData) + gained(set.weaponData);
}

SkinSetEffect GetSkinSetEffectValue2(const SkinSetData& set) {
    const auto* row = DataManager::GetTableSkinItemSetData(set.Key);
    // At least two, not exactly two: a full set keeps this effect and gets that of three pieces on
    // top.
    if (!row || GetSkinSetCount(set) < 2) return {};
    return {eSkinSetEffectType{row->setEffectType2}, row->setEffectValue2};
}

SkinSetEffect GetSkinSetEffectValue3(const SkinSetData& set) {
    const auto* row = DataManager::GetTableSkinItemSetData(set.Key);
    // Needs all three pieces. An empty result has the type None, which UpdateSkinEffect skips.
    if (!row || GetSkinSetCount(set) < 3) return {};
    return {eSkinSetEffectType{row->setEffectType3}, row->setEffectValue3};
}

}  // namespace SkinSetDataExtensions
