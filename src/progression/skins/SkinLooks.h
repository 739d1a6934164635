// How skins are pictured and their bonuses named.
#pragma once

#include <string_view>
#include <vector>

class BaseSkeletonItemAttacher;
class Skeleton;
class UIAbility;
enum class eAbilityType;
struct AbilityDataSkin;
struct FactoryLineData;
struct TableSkinItemData;

struct SkinBonus {
    // Under one of its two names.
    void Show(UIAbility& row, std::string_view name, std::string_view format) const;

    eAbilityType type;
    // As a stat, and as what a skin adds to a line.
    std::string_view statKey;
    std::string_view bonusKey;
    float percent;
};

// Those above zero, in the order attack, hit points, gold.
std::vector<SkinBonus> BonusesOf(const AbilityDataSkin& ability);

// Puts the costume's hero on the skeleton, bare of items. A costume without a resource changes nothing.
void ShowCostume(Skeleton& skeleton, const TableSkinItemData& costume);
// The line's hero, in its costume and with the items of its machines.
void ShowLineHero(Skeleton& skeleton, BaseSkeletonItemAttacher& attacher, const FactoryLineData& line);
