/*
 * Turns one side's settings into a factory line to fight with, and describes its equipment in
 * words. Build makes a fresh line with the key of the player's line, fills its lists, and picks
 * the costume and both items from them. The items put on are new objects made by Dress, so setting
 * their level, grade and skin leaves the listed ones alone.
 */
#include "debug/balance/BalanceTestData.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "engine/base/Xml.h"
#include "flow/LocalizeManager.h"

namespace {

constexpr int kKeyDigit = 10;
constexpr int kKeysPerType = 2;

// Neighbouring last digits share a type through whole-number division: key 24 gives 4 / 2 = 2, and
// key 25 gives 5 / 2 = 2 as well. A key that is not a number gives -1, which matches no type from
// 0 up.
int TypeOf(const ItemData& item) {
    int key = 0;
    return ParseValue(item.Key, key) ? key % kKeyDigit / kKeysPerType : -1;
}

// The first of the class's items of that type, made anew at that level and grade, with its skin or not.
std::shared_ptr<ItemData> Dress(const RecordList<ItemData>& items, int type, int gradeIndex, int level, bool isSkin) {
    const auto found = std::ranges::find_if(items, [type](const auto& item) { return TypeOf(*item) == type; });
    if (found == items.end()) return nullptr;
    // Only the key is taken from the item found; the other values are set below. The grade index
    // is one below the grade, so index 0 sets grade 1.
    auto item = std::make_shared<ItemData>((*found)->Key);
    item->level = level;
    ItemDataExtensions::SetGrade(*item, gradeIndex + 1);
    // The cap is applied after level and grade are both in place, so it judges the finished item.
    if (ItemDataExtensions::IsMaxLevel(*item)) item->level = ItemDataExtensions::GetMaxLevel(*item);
    const TableItemData* row = DataManager::GetTableItemData(item->Key);
    // The skin key stays empty when no skin is asked for or the item has no table row.
    item->skinKey = isSkin && row ? row->itemSkinKey : std::string();
    return item;
}

// Gives empty text when the machine or its item is absent. An item whose element has no row is
// still described, with an empty name.
std::string Describe(std::string_view format, const MachineData* machine) {
    const ItemData* item = machine ? machine->ItemData().get() : nullptr;
    if (!item) return {};
    const TableElementalData* element = DataManager::GetTableElementalData(ItemDataExtensions::GetElemental(*item));
    const std::string name = element ? LocalizeManager::Localize(element->localizeKey) : std::string();
    // Levels are stored from 0 and shown from 1, so level 0 reads as Lv 1; the grade is shown as
    // stored. fmt::runtime is needed because the format arrives as a parameter and cannot be
    // checked at compile time.
    return fmt::format(fmt::runtime(format), name, item->level + 1, item->gradeLevel);
}

}  // namespace

namespace BalanceTestLine {

std::shared_ptr<FactoryLineData> Build(const BalanceTestData& data) {
    const auto own = DataManager::GameData().GetFactoryLineData(data.ClassType);
    if (!own) return nullptr;
    auto line = std::make_shared<FactoryLineData>(own->Key);
    // The machines and lists are set up before anything is chosen, because the steps below look
    // into them.
    FactoryDataExtensions::InitializeMachineData(*line);
    FactoryDataExtensions::UpdateItemData(*line);
    FactoryDataExtensions::UpdateSkinData(*line);
    // An index outside the list is passed over, and the line keeps the costume it has. std::ssize
    // gives a signed length, so a negative index compares correctly.
    if (data.SkinValue >= 0 && data.SkinValue < std::ssize(line->skinCostumeList)) {
        line->SetCostumeData(line->skinCostumeList[data.SkinValue]);
    }
    if (const auto weapon = FactoryDataExtensions::GetMachineWeapon(*line)) {
        // Weapon types start at 1, so list index 0 looks for type 1, which a key ending in 2 or 3
        // has. The helmet's index is used unchanged. If no item matches, Dress returns null and
        // that is what the machine is given.
        weapon->SetItemData(
            Dress(line->weaponItemDataList, data.WeaponType + 1, data.WeaponGrade, data.WeaponLv, data.WeaponSkin));
    }
    if (const auto helmet = FactoryDataExtensions::GetMachineHelmet(*line)) {
        helmet->SetItemData(
            Dress(line->helmetItemDataList, data.HelmetType, data.HelmetGrade, data.HelmetLv, data.HelmetSkin));
    }
    return line;
}

std::string DescribeHelmet(const FactoryLineData& line) {
    // A smart pointer returned here as a temporary lives until the whole expression ends, so the
    // raw pointer is good while Describe runs.
    return Describe("Helmet - Type: {0}   Lv: {1}   Grade : {2}", FactoryDataExtensions::GetMachineHelmet(line).get());
}

std::string DescribeWeapon(const FactoryLineData& line) {
    return Describe("Weapon - Type: {0}   Lv: {1}   Grade : {2}", FactoryDataExtensions::GetMachineWeapon(line).get());
}

}  // namespace BalanceTestLine
