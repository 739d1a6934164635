/*
 * Fills the two rows of a hero card from a factory line. Both rows start the same way, taking the
 * items out of the weapon and helmet machines, and both accept an empty slot. The first row shows
 * each item's element and level, the second turns the two grades into stars and a card frame.
 */
#include "modes/colosseum/cards/UIColosseumCardParts.h"

#include <algorithm>

#include "data/enums/SkinEnums.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/factory/MachineData.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UIColosseumAttribute);
REGISTER_COMPONENT(UIColosseumGrade);

namespace {

std::shared_ptr<ItemData> ItemOf(const std::shared_ptr<MachineData>& machine) {
    return machine ? machine->ItemData() : nullptr;
}

// An empty slot counts as the normal element, so callers have a sprite to show without testing for
// null.
ElementalData ElementOf(const ItemData* item) {
    return item ? ElementalData(ItemDataExtensions::GetElemental(*item)) : ElementalData::Normal();
}

// The card frame of an element; the frames are numbered as the elements are.
const Sprite* ElementFrame(const ItemData* item) {
    return ResourceManager::GetSprite(static_cast<eSkinElemental>(ElementOf(item).GetElementalType()));
}

// Levels are stored from zero and shown from one, so level 0 reads 1. An empty slot gives empty
// text.
std::string LevelText(const ItemData* item) {
    return item ? std::to_string(item->level + 1) : std::string();
}

}  // namespace

void UIColosseumAttribute::Bind(Binder& bind) {
    bind.Field("AtkCardImg", AtkCardImg);
    bind.Field("DefCardImg", DefCardImg);
    bind.Field("AttackImg", AttackImg);
    bind.Field("DefenceImg", DefenceImg);
    bind.Field("AttLvTxt", AttLvTxt);
    bind.Field("DefLvTxt", DefLvTxt);
}

void UIColosseumAttribute::OnEnter(const FactoryLineData& line) {
    const auto weapon = ItemOf(FactoryDataExtensions::GetMachineWeapon(line));
    const auto helmet = ItemOf(FactoryDataExtensions::GetMachineHelmet(line));
    // Only a hero in one of its own costumes takes the element frames; any other keeps the frames it had.
    const bool dressed = std::ranges::any_of(line.skinCostumeList, [&line](const auto& skin) {
        return skin && FactoryDataExtensions::IsEquipSkinItemData(line, *skin);
    });
    if (dressed) {
        AtkCardImg->SetSprite(ElementFrame(weapon.get()));
        DefCardImg->SetSprite(ElementFrame(helmet.get()));
    }
    AttackImg->SetSprite(ElementOf(weapon.get()).GetSprite());
    DefenceImg->SetSprite(ElementOf(helmet.get()).GetSprite());
    AttLvTxt->SetText(LevelText(weapon.get()));
    DefLvTxt->SetText(LevelText(helmet.get()));
}

void UIColosseumGrade::Bind(Binder& bind) {
    bind.Field("stars", stars);
    bind.Field("StarCardImg", StarCardImg);
}

void UIColosseumGrade::OnEnter(const FactoryLineData& line) {
    const auto weapon = ItemOf(FactoryDataExtensions::GetMachineWeapon(line));
    const auto helmet = ItemOf(FactoryDataExtensions::GetMachineHelmet(line));
    // Each grade level is worth half a star and an empty slot nothing. Grades 4 and 3 make 7,
    // which is three full stars and a half one.
    grade = (weapon ? weapon->gradeLevel : 0) + (helmet ? helmet->gradeLevel : 0);
    const int full = grade / 2;
    const bool half = grade % 2 == 1;
    for (int i = 0; i < std::ssize(stars); ++i) {
        Image& star = *stars[i];
        // For a sum of 7, stars 0 to 2 are full, star 3 is half and the rest are hidden. A sum
        // above twice the number of stars simply fills them all.
        star.SetActive(i < full || (half && i == full));
        star.SetSprite(i < full ? kFullStar : kHalfStar);
    }
    // Counts whole stars only, so sums 6 and 7 share a frame. The cast needs eSkinGrade to be
    // numbered by whole stars.
    StarCardImg->SetSprite(ResourceManager::GetSprite(static_cast<eSkinGrade>(full)));
}
