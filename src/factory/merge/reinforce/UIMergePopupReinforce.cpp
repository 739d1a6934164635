/*
 * Shows what a stone is worth and which of a hero's items could take it, and hands the chosen path
 * back to the opener through callbacks. SetData has to come before the popup enters, since
 * entering reads the stone. The stone's side (picture, power, bonus) is filled once in OnEnter,
 * while OnRenewal fills the hero's side (cards, count, button states) and runs again at each
 * change of hero. The bonus offer rests on a flag in the user data, so it outlives the popup
 * itself.
 */
#include "factory/merge/reinforce/UIMergePopupReinforce.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "progression/items/UIItemCard.h"
#include "ui/framework/widgets/UIHeroSelect.h"

REGISTER_COMPONENT(UIMergePopupReinforce);

namespace {
using namespace TableKeys;

// Both must hold: the player's discovery step has reached the unlock step (5 against 5 is enough),
// and the draw falls below the rate. While the step is too low, no random number is drawn at all.
bool RollBonus(std::string_view unlockStep, std::string_view rate) {
    return DataManager::UserData().discoveryMergeItemStep >= DataManager::GetDefineInt(unlockStep) &&
           Random::Value() < DataManager::GetDefineValue(rate);
}
}  // namespace

// GetCandidates in the merge section applies the same test, so an item that is not counted here
// cannot come up in the draw either.
bool UIMergePopupReinforce::IsUpgradable(const ItemData& item) {
    return !item.isLock && !ItemDataExtensions::IsMaxLevel(item);
}

// Keeps the address of the row and not a copy, so the row must outlive the popup's use of it.
UIMergePopupReinforce* UIMergePopupReinforce::SetData(const TableMergeData& stoneRow) {
    stone = &stoneRow;
    return this;
}

// OnJewelClick runs a copy of this action, so the member may be replaced while the action is still
// running.
UIMergePopupReinforce* UIMergePopupReinforce::OnJewelCallback(PopupAction action) {
    onJewelCallback = std::move(action);
    return this;
}

eClassType UIMergePopupReinforce::GetClassType() const {
    return heroSelect->GetClassType();
}

void UIMergePopupReinforce::OnEnter() {
    UIBasePopup::OnEnter();
    heroSelect->OnEnter();
    // Called here and not in OnRenewal: leafing through the heroes would otherwise hide the bonus
    // again, its flag being already spent.
    ShowMergeData();
}

void UIMergePopupReinforce::OnRenewal() {
    heroSelect->OnRenewal();
    const FactoryLineData& line = *heroSelect->currentFactoryLineData;
    // A copy, so that adding the weapons leaves the hero's own helmet list as it was.
    RecordList<ItemData> items = line.helmetItemDataList;
    items.insert(items.end(), line.weaponItemDataList.begin(), line.weaponItemDataList.end());
    // The number of cards is fixed by the scene. With 8 cards and 6 items the last two are hidden;
    // items beyond the last card get none, yet still count in the text below.
    for (std::size_t i = 0; i < uiItemCardUpgradeArray.size(); ++i) {
        uiItemCardUpgradeArray[i]->SetActive(i < items.size());
        if (i < items.size()) uiItemCardUpgradeArray[i]->OnEnter(items[i]);
    }

    const auto available = std::ranges::count_if(items, [](const auto& item) { return IsUpgradable(*item); });
    const std::string availableText = UtilRichText::SetColor(ToText(available), available > 0 ? "00ff00" : "ff0000");
    TextAvailableEquip->SetText(Format(LocalizeManager::Localize(Localize_Merge8), availableText, items.size()));
    // The hidden bonus buttons are set as well, so their state does not depend on which path is on
    // offer.
    for (const Path* path : {&normalPath, &videoPath, &jewelPath}) {
        path->button->SetInteractable(available > 0);
        path->disabledFace->SetActive(available == 0);
    }
    // The merge tutorial keeps the player here to spend the stone, but only while something can take it: with every
    // item locked or at its top level, nothing could be forged and nothing would let the player out.
    GoCloseButton->SetActive(DataManager::GameData().IsTutorialComplete(eTutorialState::Merge) || available == 0);
}

void UIMergePopupReinforce::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ImageStone", ImageMergeItem);
    bind.Field("TextStone", TextDescription);
    bind.Field("TextJewelCost", TextJewelCost);
    bind.Field("TextAvailable", TextAvailableEquip);
    bind.Field("ButtonClose", GoCloseButton);
    bind.Field("HeroSelect", heroSelect);
    bind.Field("Cards", uiItemCardUpgradeArray);
    bind.Field("ButtonNormal", normalPath.button);
    bind.Field("ButtonNormal/TextPower", normalPath.power);
    bind.Field("ButtonNormal/GoDisable", normalPath.disabledFace);
    bind.Field("ButtonVideoBonus", videoPath.button);
    bind.Field("ButtonVideoBonus/TextPower", videoPath.power);
    bind.Field("ButtonVideoBonus/GoDisable", videoPath.disabledFace);
    bind.Field("ButtonJewelBonus", jewelPath.button);
    bind.Field("ButtonJewelBonus/TextPower", jewelPath.power);
    bind.Field("ButtonJewelBonus/GoDisable", jewelPath.disabledFace);
    bind.Action("OnNomalClick", &UIMergePopupReinforce::OnNomalClick);
    bind.Action("OnAdsClick", &UIMergePopupReinforce::OnAdsClick);
    bind.Action("OnJewelClick", &UIMergePopupReinforce::OnJewelClick);
    bind.Action("PreviousHero", &UIMergePopupReinforce::PreviousHero);
    bind.Action("NextHero", &UIMergePopupReinforce::NextHero);
}

void UIMergePopupReinforce::ShowMergeData() {
    if (!stone) return;
    ImageMergeItem->SetSprite(stone->spriteName);
    TextDescription->SetLabel(stone->nameKey);
    ShowPath(normalPath, 1);
    // Both bonuses start hidden, as an earlier opening may have left one on; OfferBonus then shows
    // one at most.
    videoPath.button->SetActive(false);
    jewelPath.button->SetActive(false);
    // One roll for each stone that was spent, so that closing and dropping again brings no second chance.
    if (std::exchange(DataManager::UserData().isShowMergeBonus, false)) OfferBonus();
}

// The jewel roll goes first and the video only gets a turn when it fails. If both are unlocked and
// draws are even between 0 and 1, rates of 0.2 and 0.5 show the video in 0.8 * 0.5 = 0.4 of the
// offers.
void UIMergePopupReinforce::OfferBonus() {
    if (RollBonus(Define_MERGE_UPGRADE_POWER_UNLOCK_JEWEL, Define_MERGE_UPGRADE_APPEAR_RATE_JEWEL)) {
        ShowPath(jewelPath, DataManager::GetDefineInt(Define_MERGE_UPGRADE_POWER_BONUS_RATE_JEWEL));
        TextJewelCost->SetText(ToText(DataManager::GetDefineInt(Define_MERGE_UPGRADE_POWER_COST_JEWEL)));
    } else if (RollBonus(Define_MERGE_UPGRADE_POWER_UNLOCK_ADS, Define_MERGE_UPGRADE_APPEAR_RATE_ADS)) {
        ShowPath(videoPath, DataManager::GetDefineInt(Define_MERGE_UPGRADE_POWER_BONUS_RATE_ADS));
        LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_PieceX2_Impression));
    }
}

// CallBackEnchant does the same multiplication with the same defines, so the number promised here
// is the one that is used: a power of 40 at factor 3 reads +120. Change both together.
void UIMergePopupReinforce::ShowPath(const Path& path, int powerFactor) const {
    path.button->SetActive(true);
    path.power->SetText(Format("{0} +{1}", LocalizeManager::Localize(Localize_Popup6),
                               SaturateMultiply(stone->upgradePower, powerFactor)));
}

void UIMergePopupReinforce::PreviousHero() {
    heroSelect->PreviousHero();
    OnRenewal();
}

void UIMergePopupReinforce::NextHero() {
    heroSelect->NextHero();
    OnRenewal();
}
