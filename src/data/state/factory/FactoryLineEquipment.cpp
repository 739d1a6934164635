// A line's machines, items and skins, and the notice marks they raise.
#include "data/state/factory/FactoryLineData.h"

#include <algorithm>
#include <utility>

#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/RecordSearch.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"

namespace FactoryDataExtensions {
namespace {

// Places in machineList, which InitializeMachineData fills in the order of the table's
// machineKeyList. Reordering those keys would change which machine counts as helmet or weapon.
constexpr size_t kHelmetMachinePosition = 1;
constexpr size_t kWeaponMachinePosition = 2;

RecordList<ItemData> GetItemsOfClass(eClassType classType, eItemType itemType) {
    return FindAll(DataManager::GameData().ItemDataList(),
                   [&](const ItemData& item) { return item.classType == classType && item.itemType == itemType; });
}

RecordList<SkinData> GetSkinsOfClass(const RecordList<SkinData>& skins, eClassType classType, eSkinType skinType) {
    return FindAll(skins, [&](const SkinData& skin) {
        return SkinDataExtensions::GetSkinType(skin) == skinType && SkinDataExtensions::GetClassType(skin) == classType;
    });
}

// Empty when the tables have no look for the line's level.
std::string_view GetMachineSkinName(const FactoryLineData& line) {
    // InitializeMachineData relies on this check: once it has a name, it uses the line's row
    // without testing it for null.
    if (!DataManager::GetTableFactoryLineData(line.Key)) return {};
    const auto* row = DataManager::GetTableFactoryLineLevelData(GetLevel(line, eGameState::World));
    return row ? row->skeletonMachineSkinName : std::string_view();
}

// A colosseum opponent's line bears the same key as the player's, so only identity tells them apart.
eMachineOwner GetOwner(const FactoryLineData& line) {
    // A scratch copy, or a line not yet in the player's list, also counts as Other. A new line
    // therefore has to be in that list before its machines are made.
    const auto own = FindByKey(DataManager::GameData().FactoryLineDataList(), line.Key);
    return own.get() == &line ? eMachineOwner::Player : eMachineOwner::Other;
}

std::shared_ptr<MachineData> GetMachineAt(const FactoryLineData& line, size_t position) {
    return position < line.machineList.size() ? line.machineList[position] : nullptr;
}

// The first marked item in list order decides, and an item's own mark goes before that of its
// skins.
eNoticeIconMarkType GetFirstItemMark(const RecordList<ItemData>& items) {
    for (const auto& item : items) {
        if (item->noticeMarkType != eNoticeIconMarkType::None) return item->noticeMarkType;
        const eNoticeIconMarkType skinMark = ItemDataExtensions::GetNoticeSkinMark(*item);
        if (skinMark != eNoticeIconMarkType::None) return skinMark;
    }
    return eNoticeIconMarkType::None;
}

}  // namespace

void UpdateItemData(FactoryLineData& line) {
    // A list that already has entries is left alone, so items added to the game later do not
    // appear until it is emptied. The line's class must be set before this call.
    if (line.weaponItemDataList.empty()) line.weaponItemDataList = GetItemsOfClass(line.classType, eItemType::Weapon);
    if (line.helmetItemDataList.empty()) line.helmetItemDataList = GetItemsOfClass(line.classType, eItemType::Helmet);
}

void UpdateSkinData(FactoryLineData& line) {
    GameData& game = DataManager::GameData();
    if (line.skinCostumeList.empty()) {
        line.skinCostumeList = GetSkinsOfClass(game.SkinCostumeDataList(), line.classType, eSkinType::Costume);
        // A line with no costume chosen takes the first of its class; a saved choice is kept.
        if (line.costumeKey.empty() && !line.skinCostumeList.empty())
            line.costumeKey = line.skinCostumeList.front()->Key;
    }
    if (line.skinItemList.empty()) {
        line.skinItemList = GetSkinsOfClass(game.SkinItemDataList(), line.classType, eSkinType::Item);
    }
}

void InitializeMachineData(FactoryLineData& line) {
    const std::string_view skinName = GetMachineSkinName(line);
    if (skinName.empty()) return;

    for (const std::string& key : DataManager::GetTableFactoryLineData(line.Key)->machineKeyList) {
        // Stops at the first key without a table row instead of skipping it. Skipping would move
        // the later machines one place forward, and the helmet and weapon are found by place.
        if (!DataManager::GetTableMachineData(key)) return;
        // Machines that came from the save are kept, so calling this again adds only what is
        // missing.
        if (FindByKey(line.machineList, key)) continue;
        line.machineList.push_back(std::make_shared<MachineData>(key, GetOwner(line)));
        line.machineList.back()->machineSkinName = skinName;
    }
}

void UpdateSkinMachineData(FactoryLineData& line) {
    const std::string_view skinName = GetMachineSkinName(line);
    if (skinName.empty()) return;
    // Every machine takes the look of the line's present level, so this has to run again after the
    // level changes.
    for (const auto& machine : line.machineList) machine->machineSkinName = skinName;
}

void UpdateSkinCostumeData(FactoryLineData& line) {
    // Without a level row there is no level to have earned a costume by.
    if (!DataManager::GetTableFactoryLineData(line.Key) ||
        !DataManager::GetTableFactoryLineLevelData(GetLevel(line, eGameState::World)))
        return;
    for (const auto& skin : line.skinCostumeList) {
        // A costume that is already open is passed over, and nothing here locks one again, so a
        // later drop in level does not take it away.
        if (!skin->isLock) continue;
        const auto* row = DataManager::GetTableSkinItemData(skin->Key);
        if (!row) return;
        // For a gainPrice of 50, level 49 leaves the costume locked and level 50 opens it. Only
        // isLock changes; GetSkinCostumeAbility counts isGain, so opening a costume does not yet
        // add its stats.
        if (eSkinGainType{row->gainType} == eSkinGainType::FactoryLevel && line.level >= row->gainPrice)
            skin->isLock = false;
    }
}

void EquipSkinCostumeData(FactoryLineData& line, std::shared_ptr<SkinData> skin) {
    line.SetCostumeData(std::move(skin));
}

bool IsEquipSkinItemData(const FactoryLineData& line, const SkinData& skin) {
    // Compares keys, not pointers, so another record of the same skin also counts as worn. With no
    // costume found the answer is false.
    const auto& worn = line.CostumeData();
    return worn && worn->Key == skin.Key;
}

std::shared_ptr<MachineData> GetMachine(const FactoryLineData& line, eMachineType type) {
    // Searches by type and does not depend on the order of the list, unlike the helmet and weapon
    // getters below.
    return FindFirst(line.machineList, [type](const MachineData& machine) { return machine.machineType == type; });
}

std::shared_ptr<MachineData> GetMachineHelmet(const FactoryLineData& line) {
    // Null while the line has too few machines, as before InitializeMachineData has run.
    return GetMachineAt(line, kHelmetMachinePosition);
}

std::shared_ptr<MachineData> GetMachineWeapon(const FactoryLineData& line) {
    return GetMachineAt(line, kWeaponMachinePosition);
}

void SetEquipItem(FactoryLineData& line, const std::shared_ptr<ItemData>& item) {
    // An item for which the line has no machine is ignored.
    if (const auto machine = ItemDataExtensions::GetMachine(*item, line))
        MachineDataExtensions::SetEquipItem(*machine, item);
}

void SetChangeItem(FactoryLineData& line, const ItemData& item) {
    if (const auto machine = ItemDataExtensions::GetMachine(item, line)) MachineDataExtensions::SetChangeItem(*machine);
}

eNoticeIconMarkType GetNoticeMarkType(const FactoryLineData& line) {
    const eGameState battle = DataManager::GameData().GetCurrentBattleState();
    // No marks are shown during raids and boss challenges, whatever the items and skins hold.
    if (battle == eGameState::Raid || battle == eGameState::BossChallenge) return eNoticeIconMarkType::None;

    // The order is the priority: costume, then helmet, then weapon. The first mark found is
    // returned and the rest are not looked at.
    for (const auto getMark :
         {GetSkinCostumeNoticeMarkType, GetHelmetItemNoticeMarkType, GetWeaponItemNoticeMarkType}) {
        if (const eNoticeIconMarkType mark = getMark(line); mark != eNoticeIconMarkType::None) return mark;
    }
    return eNoticeIconMarkType::None;
}

eNoticeIconMarkType GetSkinCostumeNoticeMarkType(const FactoryLineData& line) {
    // One marked costume is enough, but which mark it bears is not passed on. The item functions
    // below return the mark itself.
    return NoticeIf(std::ranges::any_of(
        line.skinCostumeList, [](const auto& skin) { return skin->noticeMark != eNoticeIconMarkType::None; }));
}

eNoticeIconMarkType GetHelmetItemNoticeMarkType(const FactoryLineData& line) {
    return GetFirstItemMark(line.helmetItemDataList);
}

eNoticeIconMarkType GetWeaponItemNoticeMarkType(const FactoryLineData& line) {
    return GetFirstItemMark(line.weaponItemDataList);
}

}  // namespace FactoryDataExtensions
