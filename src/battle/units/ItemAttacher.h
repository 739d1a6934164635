// Dresses a hero's skeleton in the pictures of its helmet and weapon.
#pragma once

#include "engine/scene/Component.h"

class Skeleton;
struct ItemData;
struct ResourceCharacterData;

// Serves the skeleton on its own node, or else the first one below it.
class BaseSkeletonItemAttacher : public Component {
public:
    // Nothing is attached before a resource is given.
    void OnEnter(const ResourceCharacterData* resource) { ResourceCharacterData = resource; }

    void EquipItem(const ItemData& item);
    // One hand, and the back.
    void EquipItemLeft(const ItemData& item);
    void EquipItemRight(const ItemData& item);
    // A picture that does not exist empties the slot.
    void EquipItem(std::string_view slotName, std::string_view itemName);

protected:
    void Awake() override;

private:
    void EquipHand(std::string_view hand, std::string_view back);

    const ::ResourceCharacterData* ResourceCharacterData = nullptr;
    Ref<Skeleton> skeleton;
};

// For a hero in the world.
class CharacterItemAttacher final : public BaseSkeletonItemAttacher {};

// For a hero on a screen.
class UICharacterItemAttacher final : public BaseSkeletonItemAttacher {};
