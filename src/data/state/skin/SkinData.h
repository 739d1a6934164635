// Costumes and item skins, and the sets of three that give an effect once two or all of their pieces are gained.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enums/HeroEnums.h"
#include "data/enums/SkinEnums.h"
#include "data/state/IGameData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/ability/AbilityData.h"

struct SkinData final : IGameData {
    bool isLock = true;
    bool isGain = false;
    eNoticeIconMarkType noticeMark = eNoticeIconMarkType::None;

    SkinData() = default;
    explicit SkinData(std::string_view key);

    void Serialize(Archive& archive);
};

// A skin as old saves kept it in each factory line; only the migration reads it.
struct SkinItemData final : IGameData {
    bool isLock = true;
    bool isGain = false;

    void Serialize(Archive& archive);
};

// Built at each start from the player's skins.
struct SkinSetData final : IGameData {
    std::shared_ptr<SkinData> costumeData;
    std::shared_ptr<SkinData> helmetData;
    std::shared_ptr<SkinData> weaponData;
};

struct SkinSetEffect final {
    eSkinSetEffectType type = eSkinSetEffectType::None;
    float value = 0;
};

namespace SkinDataExtensions {

std::string GetName(const SkinData& skin);
AbilityDataSkin GetAbility(const SkinData& skin);
eSkinType GetSkinType(const SkinData& skin);
eClassType GetClassType(const SkinData& skin);
int GetGrade(const SkinData& skin);
eSkinElemental GetElemental(const SkinData& skin);
eNoticeIconMarkType GetNoticeIconType(const SkinData& skin);
int GetGradeValue(int grade);

}  // namespace SkinDataExtensions

namespace SkinSetDataExtensions {

// How many of the three pieces are gained.
int GetSkinSetCount(const SkinSetData& set);
// The effect of two, and of three pieces; `None` while fewer are gained.
SkinSetEffect GetSkinSetEffectValue2(const SkinSetData& set);
SkinSetEffect GetSkinSetEffectValue3(const SkinSetData& set);

}  // namespace SkinSetDataExtensions
