// One station of a factory line, and the item it puts on every hero.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enums/FactoryEnums.h"
#include "data/state/IGameData.h"
#include "data/state/ability/AbilityData.h"

struct ItemData;

// Only the player's own machines give the player the item they come with.
enum class eMachineOwner { Player, Other };

struct MachineData final : IGameData {
    eMachineType machineType = eMachineType::None;
    std::string machineSkinName;
    std::string itemKey;

    // Not saved.
    mutable std::shared_ptr<::ItemData> itemData;
    bool isChangeItem = false;  // The machine on screen plays its change effect and clears this.

    MachineData() = default;
    explicit MachineData(std::string_view key, eMachineOwner owner = eMachineOwner::Player);

    // The item set here, or else the player's item of `itemKey`; null when there is none.
    const std::shared_ptr<::ItemData>& ItemData() const;
    void SetItemData(std::shared_ptr<::ItemData> item);

    void Serialize(Archive& archive);
};

namespace MachineDataExtensions {

// Fits the machine with the starter item its row names.
void Initialize(MachineData& machine, eMachineOwner owner = eMachineOwner::Player);
void SetEquipItem(MachineData& machine, std::shared_ptr<ItemData> item);
void SetChangeItem(MachineData& machine);
AbilityData GetAbility(const MachineData& machine);

}  // namespace MachineDataExtensions
