/*
 * Turns an item into pictures on a skeleton's slots. The item's resource row names a skin for each
 * hand and one for the back, and each name serves both as the slot to fill and as the sprite to
 * put there. Awake must have found the skeleton, and OnEnter must have given a resource, before
 * anything is attached.
 */
#include "battle/units/ItemAttacher.h"

#include "data/DataManager.h"
#include "data/state/item/ItemData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(CharacterItemAttacher);
REGISTER_COMPONENT(UICharacterItemAttacher);

namespace {

const TableItem_ResourceData* PicturesOf(const ItemData& item) {
    return DataManager::GetTableItemResourceData(ItemDataExtensions::GetItemResourceKey(item));
}

}  // namespace

void BaseSkeletonItemAttacher::Awake() {
    skeleton = GetNode()->GetComponentInChildren<Skeleton>();
}

void BaseSkeletonItemAttacher::EquipItem(const ItemData& item) {
    EquipItemLeft(item);
    EquipItemRight(item);
}

// An item without a resource row changes nothing.
void BaseSkeletonItemAttacher::EquipItemLeft(const ItemData& item) {
    if (const auto* row = PicturesOf(item)) EquipHand(row->leftSkinName, row->backSkinName);
}

void BaseSkeletonItemAttacher::EquipItemRight(const ItemData& item) {
    if (const auto* row = PicturesOf(item)) EquipHand(row->rightSkinName, row->backSkinName);
}

void BaseSkeletonItemAttacher::EquipHand(std::string_view hand, std::string_view back) {
    for (const std::string_view name : {hand, back}) {
        // An empty name leaves its slot as it was.
        if (!name.empty()) EquipItem(name, name);
    }
}

void BaseSkeletonItemAttacher::EquipItem(std::string_view slotName, std::string_view itemName) {
    if (!IsEnabled() || !ResourceCharacterData) return;
    if (const Slot* slot = skeleton->FindSlot(slotName)) skeleton->SetAttachment(*slot, Sprites::Find(itemName));
}
