// A weapon or helmet of one hero class: its bonus, its levels and grades, and the draws that find better ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/state/NoticeIconTypes.h"
#include "data/state/ability/AbilityData.h"
#include "data/state/item/ItemOptionData.h"

enum class eCoinType;
enum class eRewardType;
struct FactoryLineData;
struct MachineData;
struct SkinData;

struct ItemData final : IGameData {
    int gradeLevel = 1;  // An eGradeType.
    int level = 0;
    std::int64_t exp = 0;
    eClassType classType = eClassType::None;
    eItemType itemType = eItemType::None;
    bool isLock = true;  // Not owned yet.
    std::string skinKey;

    // Not saved.
    mutable std::shared_ptr<::SkinData> skinData;
    eNoticeIconMarkType noticeMarkType = eNoticeIconMarkType::None;
    RecordList<ItemOptionData> itemOptionList;

    ItemData() = default;
    explicit ItemData(std::string_view key);

    // The skin set here, or else the player's item skin of `skinKey`. Default skins are not among those.
    const std::shared_ptr<::SkinData>& SkinData() const;
    void SetSkinData(std::shared_ptr<::SkinData> skin);

    void Serialize(Archive& archive);
};

namespace ItemDataExtensions {

eItemType GetItemType(const ItemData& item);
eClassType GetClassType(const ItemData& item);
// The coin that pays the item's level-ups.
eCoinType GetCoinType(const ItemData& item);
// The machine of the line that hands out items of this kind.
std::shared_ptr<MachineData> GetMachine(const ItemData& item, const FactoryLineData& line);
bool IsEquipItem(const ItemData& item, const FactoryLineData& line);

// Options.
void UpdateItemOptions(ItemData& item);
std::shared_ptr<ItemOptionData> GetItemOptionData(const ItemData& item, eGradeType grade);

// The option of that grade, when it is an `Option`.
template <class Option>
std::shared_ptr<Option> GetItemOptionData(const ItemData& item, eGradeType grade) {
    return std::dynamic_pointer_cast<Option>(GetItemOptionData(item, grade));
}

template <class Option, class Value>
const Value* GetItemOptionValueData(const ItemData& item, eGradeType grade) {
    const auto option = GetItemOptionData<Option>(item, grade);
    return option ? option->template GetFirstValueData<Value>() : nullptr;
}

// What the item gives.
AbilityDataItem GetAbilityItem(const ItemData& item);
float GetFactoryPower(const ItemData& item);
// Factory power per level at that grade; -1 for a grade that does not exist.
float GetFactoryPowerMultipler(int grade);
// The key of the item's element.
std::string GetElemental(const ItemData& item);

// Looks.
std::string GetDefaultSkinKey(const ItemData& item);
std::string GetItemSkinKey(const ItemData& item);
std::string GetItemResourceKey(const ItemData& item);
// The skin that can be won for this item, worn or not.
std::shared_ptr<SkinData> GetSkinData(const ItemData& item);
eNoticeIconMarkType GetNoticeSkinMark(const ItemData& item);
// The text in the colour of the grade.
std::string SetTextColorHex(eGradeType grade, std::string_view text);

// Levels.
void AddExp(ItemData& item, std::int64_t amount);
// Spends the experience on as many levels as it pays for; false when that is none.
bool UpdateLevelUp(ItemData& item);
bool IsMaxLevel(const ItemData& item);
bool IsMaxEXP(const ItemData& item);
std::int64_t GetMaxExp(const ItemData& item);
int GetMaxLevel(const ItemData& item);

// Grades. Promotions and draws give a new item, which the screens store with SetItem.
int GetGradeValue(const ItemData& item);
int GetGradePromotionPrice(const ItemData& item);
bool IsMaxGrade(const ItemData& item);
// The grade that one of the random-item rewards stands for.
int GetRewardGrade(eRewardType rewardType);
// Whether being given the item at that grade would gain the player anything.
bool IsImprovedBy(const ItemData& item, int grade);
void SetGrade(ItemData& item, int grade);
// Takes over everything but the key and the skin.
void SetItem(ItemData& item, const ItemData& other);
std::shared_ptr<ItemData> OnPromotion(const ItemData& item);
std::shared_ptr<ItemData> OnDrawNormal(const ItemData& item);
std::shared_ptr<ItemData> OnDrawHigh(const ItemData& item);

}  // namespace ItemDataExtensions
