// The game's pictures, by name and by the enumerations that have an icon. An unknown name gives null.
// The resource records of heroes, monsters, lines and backdrops are table rows: see GameTables.
#pragma once

#include <string_view>

struct Sprite;
enum class eAbilityType;
enum class eBoosterType;
enum class eClassType;
enum class eCoinType;
enum class eFairyBoosterType;
enum class eFairyRewardType;
enum class eGradeType;
enum class eItemGrade;
enum class eRaidType;
enum class eRewardType;
enum class eShopJewelType;
enum class eSkillAbilityType;
enum class eSkinElemental;
enum class eSkinGrade;
enum class eTrainingGrade;

namespace ResourceManager {

const Sprite* GetSprite(std::string_view name);

const Sprite* GetSprite(eCoinType type);
const Sprite* GetSprite(eRewardType type, std::string_view itemKey = {});
const Sprite* GetSprite(eShopJewelType type);
const Sprite* GetSprite(eAbilityType type);
const Sprite* GetSprite(eItemGrade grade);
const Sprite* GetSprite(eSkinGrade grade);
const Sprite* GetSprite(eSkinElemental element);
const Sprite* GetSprite(eTrainingGrade grade);
const Sprite* GetSprite(eSkillAbilityType type);
const Sprite* GetSprite(eFairyBoosterType type, eFairyRewardType rewardType);
const Sprite* GetSprite(eBoosterType type);
const Sprite* GetSprite(eRaidType type);
const Sprite* GetSpriteClassIcon(eClassType type);
const Sprite* GetSpriteItemOptionBackground(eGradeType grade);
// The pile of the first jewel pack that holds so many.
const Sprite* GetSpriteJewel(int jewelCount);

}  // namespace ResourceManager
