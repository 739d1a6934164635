/*
 * Ties a machine to the item it puts on heroes. A machine made with a key takes its type and
 * starter item from its table row. The item is held as itemKey, which is saved, and as a pointer,
 * which is not and is found again from the key when first asked for.
 */
#include "data/state/factory/MachineData.h"

#include <utility>

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/RecordSearch.h"
#include "data/state/item/ItemData.h"
#include "engine/serial/Archive.h"

MachineData::MachineData(std::string_view key, eMachineOwner owner) {
    Key = key;
    MachineDataExtensions::Initialize(*this, owner);
}

const std::shared_ptr<ItemData>& MachineData::ItemData() const {
    if (!itemData && !itemKey.empty()) itemData = FindByKey(DataManager::GameData().ItemDataList(), itemKey);
    return itemData;
}

void MachineData::SetItemData(std::shared_ptr<::ItemData> item) {
    // A null item clears the pointer but keeps the key, so the next ItemData() call looks that
    // item up again.
    if (item) itemKey = item->Key;
    itemData = std::move(item);
}

void MachineData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("machineType", machineType);
    archive.Field("machineSkinName", machineSkinName);
    archive.Field("itemKey", itemKey);
}

namespace MachineDataExtensions {

void Initialize(MachineData& machine, eMachineOwner owner) {
    const auto* row = DataManager::GetTableMachineData(machine.Key);
    if (!row || row->itemKey.empty()) return;

    auto item = FindOrAdd(DataManager::GameData().ItemDataList(), row->itemKey);
    // FindOrAdd works on the player's item list for both owners, but only a player's machine
    // unlocks the item.
    if (owner == eMachineOwner::Player) item->isLock = false;
    machine.machineType = eMachineType{row->machineType};
    machine.SetItemData(std::move(item));
}

void SetEquipItem(MachineData& machine, std::shared_ptr<ItemData> item) {
    machine.SetItemData(std::move(item));
}

void SetChangeItem(MachineData& machine) {
    machine.isChangeItem = true;
}

AbilityData GetAbility(const MachineData& machine) {
    const auto& item = machine.ItemData();
    return item ? AbilityData{} + ItemDataExtensions::GetAbilityItem(*item) : AbilityData{};
}

}  // namespace MachineDataExtensions
