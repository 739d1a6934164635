/*
 * Dresses the sample hero once in Start from fixed table keys, and fills the team cards from the
 * player's picked heroes at each renewal. The two halves share nothing, so a change of team never
 * touches the sample.
 */
#include "modes/colosseum/lobby/UIColosseumInfoPopup.h"

#include "battle/units/ItemAttacher.h"
#include "data/DataManager.h"
#include "data/enums/HeroEnums.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "modes/colosseum/cards/UIColosseumHeroCard.h"
#include "progression/skins/SkinLooks.h"

REGISTER_COMPONENT(UIColosseumInfoPopup);

namespace {

// The sample: a lancer in the third costume of its class, with a weapon and helmet in their finest skins.
constexpr std::string_view kSampleCostume = "202370001";
constexpr std::string_view kSampleWeapon = "201070005";
constexpr std::string_view kSampleWeaponSkin = "202370002";
constexpr std::string_view kSampleHelmet = "201070006";
constexpr std::string_view kSampleHelmetSkin = "202370003";

void Equip(UICharacterItemAttacher& attacher, std::string_view key, std::string_view skin) {
    // A temporary item carrying only a key and a skin; nothing is added to the player's own items.
    ItemData item(key);
    item.skinKey = skin;
    attacher.EquipItem(item);
}

}  // namespace

void UIColosseumInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("Cards", Cards);
    bind.Field("SampleSkeleton", SampleSkeleton);
    bind.Field("SampleSkeleton", SampleItemAttacher);
}

void UIColosseumInfoPopup::Start() {
    UIBasePopup::Start();
    const auto* costume = DataManager::GetTableSkinItemData(kSampleCostume);
    // Without the costume's table row the sample is left undressed, while the team cards still
    // work.
    if (!costume) return;
    ShowCostume(*SampleSkeleton, *costume);
    // Sets the attacher up for the costume's character before the weapon and helmet are put on it.
    SampleItemAttacher->OnEnter(DataManager::GetResourceCharacterData(costume->resourceKey));
    Equip(*SampleItemAttacher, kSampleWeapon, kSampleWeaponSkin);
    Equip(*SampleItemAttacher, kSampleHelmet, kSampleHelmetSkin);
    SampleSkeleton->SetAnimation("idle", true);
}

void UIColosseumInfoPopup::OnRenewal() {
    const auto& team = DataManager::UserData().pvpPickHero;
    for (int j = 0; j < std::ssize(Cards); ++j) {
        // Cards beyond the team are hidden: with five cards and a team of three, cards 3 and 4 go.
        const bool held = j < std::ssize(team);
        Cards[j]->SetActive(held);
        if (!held) continue;
        // Set before OnEnter, which reads it to decide whether the swing timer starts.
        Cards[j]->Anim = true;
        Cards[j]->SetFactoryData(team[j]);
        Cards[j]->OnEnter(false);
    }
}
