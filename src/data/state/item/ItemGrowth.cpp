// How items get better: levels, promotions and draws.
#include "data/state/item/ItemData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "TableKeys/Define.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/skin/SkinData.h"
#include "engine/base/Math.h"

namespace ItemDataExtensions {
namespace {

// The define rows that hold a box's chances in percent, from SuperLegend down to Rare. The rest is Normal.
using DrawChances = std::array<std::string_view, 4>;

// The order matters: DrawGrade starts at SuperLegend and goes down one grade per entry.
constexpr DrawChances kNormalBox = {
    TableKeys::Define_ITEM_NORMAL_DRAW_SUPERLEGEND_PER, TableKeys::Define_ITEM_NORMAL_DRAW_LEGEND_PER,
    TableKeys::Define_ITEM_NORMAL_DRAW_UNIQUE_PER, TableKeys::Define_ITEM_NORMAL_DRAW_RARE_PER};
constexpr DrawChances kHighBox = {
    TableKeys::Define_ITEM_HIGH_DRAW_SUPERLEGEND_PER, TableKeys::Define_ITEM_HIGH_DRAW_LEGEND_PER,
    TableKeys::Define_ITEM_HIGH_DRAW_UNIQUE_PER, TableKeys::Define_ITEM_HIGH_DRAW_RARE_PER};

// Adds the chances up until they cover the roll. With 1, 4, 15 and 30 percent the sums are 1, 5,
// 20 and 50, so a roll of 12 stops at the third, Unique, and a roll of 60 passes all four and ends
// at Normal.
int DrawGrade(const DrawChances& chances) {
    const float roll = Util::Math::GetProbability();
    int grade = static_cast<int>(eGradeType::SuperLegend);
    float covered = 0;
    for (const std::string_view chance : chances) {
        covered += DataManager::GetDefineValue(chance);
        if (roll <= covered) break;
        --grade;
    }
    return grade;
}

// SetItem brings over the old grade and its options, so SetGrade must come after it to replace
// both. The skin is not carried over.
std::shared_ptr<ItemData> CopyAtGrade(const ItemData& item, int grade) {
    auto copy = std::make_shared<ItemData>(item.Key);
    SetItem(*copy, item);
    SetGrade(*copy, grade);
    return copy;
}

// The count is a reference into the user's data and stops at the integer limit. The drawn grade
// may be below the item's own; the item passed in stays unchanged.
std::shared_ptr<ItemData> Draw(const ItemData& item, const DrawChances& chances, int& drawCount) {
    drawCount = SaturateAdd(drawCount, 1);
    return CopyAtGrade(item, DrawGrade(chances));
}

bool CanLevelUp(const ItemData& item) {
    return !IsMaxLevel(item) && IsMaxEXP(item);
}

}  // namespace

void AddExp(ItemData& item, std::int64_t amount) {
    item.exp = SaturateAdd(item.exp, amount);
}

bool UpdateLevelUp(ItemData& item) {
    const int before = item.level;
    while (CanLevelUp(item)) {
        // Paid before the level rises, because the price depends on the level. With a base of 100
        // and a factor of 2, 350 experience at level 0 pays 100 and 200, leaving level 2 and 50
        // experience.
        item.exp -= GetMaxExp(item);
        ++item.level;
    }
    return item.level != before;
}

bool IsMaxLevel(const ItemData& item) {
    return item.level >= GetMaxLevel(item);
}

bool IsMaxEXP(const ItemData& item) {
    return item.exp >= GetMaxExp(item);
}

std::int64_t GetMaxExp(const ItemData& item) {
    const double growth =
        std::pow(static_cast<double>(DataManager::GetDefineValue(TableKeys::Define_ITEM_LVUP_POW)), item.level);
    // Level 0 costs the plain base. The cast caps a huge price at the 64-bit limit, where a plain
    // conversion would be undefined.
    return SaturateCast<std::int64_t>(growth * DataManager::GetDefineInt(TableKeys::Define_ITEM_LVUP_DEFAULT));
}

int GetMaxLevel(const ItemData& item) {
    // The list counts levels as the screens show them, from 1.
    const auto& shownLevels = DataManager::GetDefineValueList(TableKeys::Define_EQUIPMENT_MAXLEVEL);
    // A maximum of 0 means that no item can level up.
    if (shownLevels.empty()) return 0;
    // Grades outside the list use its nearest end.
    const int grade = std::clamp(item.gradeLevel, 1, static_cast<int>(shownLevels.size()));
    // Stored levels start at 0, so a shown maximum of 50 is a stored 49.
    return SaturateCast<int>(shownLevels[grade - 1]) - 1;
}

int GetGradeValue(const ItemData& item) {
    return SkinDataExtensions::GetGradeValue(item.gradeLevel);
}

int GetGradePromotionPrice(const ItemData& item) {
    return SaturateMultiply(GetGradeValue(item),
                            DataManager::GetDefineInt(TableKeys::Define_ITEM_PROMOTION_PRICE_RATE));
}

bool IsMaxGrade(const ItemData& item) {
    return item.gradeLevel >= DataManager::GetDefineInt(TableKeys::Define_ITEM_MAX_GRADE);
}

int GetRewardGrade(eRewardType rewardType) {
    // Relies on the random-item rewards following one another in the enum: the first gives 1, the
    // next 2.
    return static_cast<int>(rewardType) - static_cast<int>(eRewardType::RandomEquip_Grade1) + 1;
}

bool IsImprovedBy(const ItemData& item, int grade) {
    // For a locked item, getting it at its present grade is already a gain. An owned item at grade
    // 3 needs grade 4.
    return item.isLock ? item.gradeLevel <= grade : item.gradeLevel < grade;
}

void SetGrade(ItemData& item, int grade) {
    item.gradeLevel = grade;
    // Must follow the new grade, which decides how many options the item gets.
    UpdateItemOptions(item);
}

void SetItem(ItemData& item, const ItemData& other) {
    item.gradeLevel = other.gradeLevel;
    item.classType = other.classType;
    item.itemType = other.itemType;
    item.level = other.level;
    item.exp = other.exp;
    item.isLock = other.isLock;
    // Copies the list but shares the option objects with the other item.
    item.itemOptionList = other.itemOptionList;
    // Comes last so that the refresh runs with the new grade and level in place.
    DataManager::GameData().UpdateItemFactoryPower();
}

std::shared_ptr<ItemData> OnPromotion(const ItemData& item) {
    auto promoted = CopyAtGrade(item, SaturateAdd(item.gradeLevel, 1));
    // Experience stored up at the old grade's cap may now pay for levels.
    UpdateLevelUp(*promoted);
    // SetItem leaves the skin out, so the promoted item is given it here.
    promoted->skinKey = item.skinKey;
    return promoted;
}

std::shared_ptr<ItemData> OnDrawNormal(const ItemData& item) {
    return Draw(item, kNormalBox, DataManager::UserData().normalItemDrawCount);
}

std::shared_ptr<ItemData> OnDrawHigh(const ItemData& item) {
    return Draw(item, kHighBox, DataManager::UserData().highItemDrawCount);
}

}  // namespace ItemDataExtensions
