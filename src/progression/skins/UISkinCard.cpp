/*
 * Shows one skin as a card and carries out buying and gaining it. OnEnter takes the skin and its
 * table row, and OnRenewal derives the picture, marks and button from whether the skin is locked,
 * gained or neither. Buying and gaining change the skin through Gain, renew the card and then tell
 * the popups; equipping is only announced, and the receiver does the rest. Extra looks such as the
 * worn mark are laid over a renewed card, so they have to be applied again after each renewal.
 */
#include "progression/skins/UISkinCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/services/analytics/LogManager.h"
#include "progression/skins/SkinLooks.h"
#include "progression/skins/UISkinInfoPopup.h"
#include "shop/Shortage.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/widgets/UIAbility.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UISkinCard);

namespace {
// An unknown resource gives null, which OnRenewalItem uses to hide the small icon.
const Sprite* IconOf(std::string_view resourceKey) {
    const TableItem_ResourceData* resource = DataManager::GetTableItemResourceData(resourceKey);
    return resource ? ResourceManager::GetSprite(resource->iconSpriteName) : nullptr;
}

}  // namespace

// Both messages go back to their defaults, so a card that is reused does not keep those of its
// former owner. Custom ones must therefore be set after this call.
void UISkinCard::OnEnter(std::shared_ptr<::SkinData> skin) {
    SkinData = std::move(skin);
    TableSkinItemData = DataManager::GetTableSkinItemData(SkinData->Key);
    EventEquip = eMessage::OnSkinItemEquipClick;
    EventGoShop = eMessage::OnSkinItemGoShopClick;
    OnRenewal();
}

// Without a table row the card stays as it was. Otherwise everything optional is switched off
// first and only what applies is switched on, so nothing of a former skin remains.
void UISkinCard::OnRenewal() {
    if (!TableSkinItemData) return;
    const bool isCostume = SkinDataExtensions::GetSkinType(*SkinData) == eSkinType::Costume;
    SkeletonCharacter->SetActive(isCostume);
    ImageItemIcon->SetActive(!isCostume);
    // Hidden before the costume branch runs, because that branch shows it again when there is a
    // bonus.
    AbilityStat->SetActive(false);
    GoDefaultItemIcon->SetActive(false);
    isCostume ? OnRenewalCostume() : OnRenewalItem();
    TextName->SetLabel(TableSkinItemData->nameKey);

    // Skins without a grade belong to the set of an element.
    const int grade = SkinDataExtensions::GetGrade(*SkinData);
    // Grade 0 brings up the info button and the element's card; any other grade picks the card by
    // grade and has no info button.
    GoInfoButton->SetActive(grade == 0);
    ImageCard->SetSprite(grade == 0 ? ResourceManager::GetSprite(SkinDataExtensions::GetElemental(*SkinData))
                                    : ResourceManager::GetSprite(static_cast<eSkinGrade>(grade)));

    for (Node* mark : {ImageAura, ImageCheck, GoSelect}) mark->SetActive(false);
    HideButtons();
    NoticeIcon->OnRenewal(SkinData->noticeMark);
    // There are three states. A locked skin is shaded, and its button depends on how it is
    // obtained; an unlocked one that is not yet gained is shaded with the gain button; a gained
    // one is unshaded with the equip button.
    GoDisable->SetActive(SkinData->isLock || !SkinData->isGain);
    GoLock->SetActive(SkinData->isLock);
    if (SkinData->isLock) return OnRenewalLocked();
    GoGainButton->SetActive(!SkinData->isGain);
    ButtonEquip->SetActive(SkinData->isGain);
    ButtonEquip->SetInteractable(true);
    TextEquip->SetLabel(TableKeys::Localize_Popup21);
}

void UISkinCard::OnSelectChange(bool isSelect) {
    GoSelect->SetActive(isSelect);
}

// The group is optional, and a card outside one ignores the tap.
void UISkinCard::OnCardSelect() {
    if (SkinData && SelectorGroup) SelectorGroup->OnSelect(this);
}

// Works on top of OnRenewal, which clears the marks and enables the button again, so call it
// afterwards.
void UISkinCard::SetEquipActive() {
    OnSelectChange(true);
    SetCheckActive(true);
    ButtonEquip->SetInteractable(false);
    TextEquip->SetLabel(TableKeys::Localize_Popup20);
}

// Call this after OnEnter or OnRenewal, since either would bring the hidden parts back.
void UISkinCard::ShowPictureOnly() {
    HideButtons();
    AbilityStat->SetActive(false);
    GoInfoButton->SetActive(false);
    SetDisableActive(false);
}

void UISkinCard::SetCheckActive(bool active) {
    ImageCheck->SetActive(active);
}

void UISkinCard::SetDisableActive(bool active) {
    GoDisable->SetActive(active);
}

void UISkinCard::SetAuraActive(bool active) {
    ImageAura->SetActive(active);
}

void UISkinCard::Bind(Binder& bind) {
    bind.Field("SkeletonCharacter", SkeletonCharacter);
    bind.Field("ImageItemIcon", ImageItemIcon);
    bind.Field("GoDefaultItemIcon", GoDefaultItemIcon);
    bind.Field("ImageDefaultItemIcon", ImageDefaultItemIcon);
    bind.Field("AbilityStat", AbilityStat);
    bind.Field("ImageAura", ImageAura);
    bind.Field("ImageCard", ImageCard);
    bind.Field("ImageCheck", ImageCheck);
    bind.Field("TextName", TextName);
    bind.Field("GoSelect", GoSelect);
    bind.Field("GoDisable", GoDisable);
    bind.Field("GoLock", GoLock);
    bind.Field("TextLock", TextLock);
    bind.Field("GoInfoButton", GoInfoButton);
    bind.Field("GoGainButton", GoGainButton);
    bind.Field("ButtonEquip", ButtonEquip);
    bind.Field("TextEquip", TextEquip);
    bind.Field("GoDisableButton", GoDisableButton);
    bind.Field("TextDisable", TextDisable);
    bind.Field("GoBuyButton", GoBuyButton);
    bind.Field("TextBuyPrice", TextBuyPrice);
    bind.Field("GoGoShopButton", GoGoShopButton);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Optional("SelectorGroup", SelectorGroup);
    bind.Action("OnCardClick", &UISkinCard::OnCardSelect);
    bind.Action("OnGoShopClick", &UISkinCard::OnGoShopClick);
    bind.Action("OnCardEquipClick", &UISkinCard::OnCardEquipClick);
    bind.Action("OnCardBuyClick", &UISkinCard::OnCardBuyClick);
    bind.Action("OnCardGainClick", &UISkinCard::OnCardGainClick);
    bind.Action("OnInfoClick", &UISkinCard::OnInfoClick);
}

// Joins the group that Bind may have found, so that the group knows the card before it is tapped.
void UISkinCard::Awake() {
    if (SelectorGroup) SelectorGroup->AddSelector(this);
}

void UISkinCard::OnRenewalCostume() {
    ShowCostume(*SkeletonCharacter, *TableSkinItemData);
    const auto bonuses = BonusesOf(AbilityDataSkin(*TableSkinItemData));
    // There is room for one bonus, the first in the order of BonusesOf: a costume with 5% hit
    // points and 10% gold shows only the 5%. Without a bonus the row stays hidden.
    if (!bonuses.empty()) bonuses.front().Show(*AbilityStat, bonuses.front().statKey, "{0}%");
}

// The large icon is the skin and the small one the plain item it belongs to. If the item, its row
// or its resource is not found, the small icon is hidden.
void UISkinCard::OnRenewalItem() {
    ImageItemIcon->SetSprite(IconOf(TableSkinItemData->resourceKey));
    const auto item = DataManager::GameData().GetItemData(*SkinData);
    const TableItemData* row = item ? DataManager::GetTableItemData(item->Key) : nullptr;
    const Sprite* plain = row ? IconOf(row->resourceKey) : nullptr;
    GoDefaultItemIcon->SetActive(plain != nullptr);
    ImageDefaultItemIcon->SetSprite(plain);
}

// HideButtons has run before this, so each case only switches on its own button. The meaning of
// gainPrice depends on the gain type: 30 is the level to reach for FactoryLevel, but a price of 30
// jewels for Jewel.
void UISkinCard::OnRenewalLocked() {
    const int price = TableSkinItemData->gainPrice;
    // Only the factory case writes this text, so what another skin left has to be emptied for the
    // rest.
    TextLock->SetText("");
    switch (static_cast<eSkinGainType>(TableSkinItemData->gainType)) {
        case eSkinGainType::FactoryLevel:
            GoDisableButton->SetActive(true);
            TextDisable->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), price));
            TextLock->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_SkinLockFactory), price));
            break;
        case eSkinGainType::Jewel:
            GoBuyButton->SetActive(true);
            TextBuyPrice->SetText(std::to_string(price));
            break;
        case eSkinGainType::Package:
        case eSkinGainType::Raid:
            GoDisableButton->SetActive(true);
            TextDisable->SetLabel(TableSkinItemData->gainConditionNameKey);
            break;
        // Skins of this type get no button at all.
        case eSkinGainType::Hold: break;
    }
}

// The shop button is hidden here but not shown by this class; an owner that wants it has to show
// it after the renewal.
void UISkinCard::HideButtons() {
    for (Node* button : {GoGainButton, GoDisableButton, GoBuyButton, GoGoShopButton}) button->SetActive(false);
    ButtonEquip->SetActive(false);
}

// The popups may hand this card another skin in answer, so nothing of it is read afterwards.
void UISkinCard::TellPopups(eMessage id) {
    UIPopupManager::Instance()->OnEvent(EventMessage::Create(id).SetData(this));
}

// The flags are set before the updates so that the skin effect and the abilities of the lines are
// worked out with this skin owned. The renewal comes last and swaps the buy or gain button for the
// equip button.
void UISkinCard::Gain() {
    SkinData->isLock = false;
    SkinData->isGain = true;
    DataManager::GameData().UpdateSkinEffect();
    DataManager::GameData().UpdateFactoryLineListAbility();
    OnRenewal();
}

void UISkinCard::OnCardEquipClick() {
    // Cleared before the popups are told, while the card still holds the skin that was tapped.
    SkinData->noticeMark = eNoticeIconMarkType::None;
    TellPopups(EventEquip);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
}

void UISkinCard::OnCardBuyClick() {
    // Price and class are copied now because the log needs them after TellPopups, when the card
    // may already show another skin.
    const int price = TableSkinItemData->gainPrice;
    const int classType = TableSkinItemData->classType;
    // A reference, so the subtraction below changes the player's own jewels. With 500 jewels and a
    // price of 300, 200 remain; having exactly the price is enough.
    int& jewels = DataManager::UserData().jewel;
    if (jewels < price) return Shortage::SayJewelsAreShort();
    jewels -= price;
    Gain();
    TellPopups(eMessage::OnSkinItemBuyClick);
    UIManager::Instance()->Menu->OnRenewalJewel();
    LogManager::SetEventPurchaseJewel(
        LogData::Create(TableKeys::LogEvent_Purchase_Gem_Skin).SetNumber({price, classType}), price);
    // Saved last, when the payment, the new skin and whatever the popups did in answer are all in
    // place.
    DataManager::SaveData();
}

void UISkinCard::OnCardGainClick() {
    Gain();
    // Has to follow Gain, whose renewal draws the icon from the skin's own mark and would bring it
    // back.
    NoticeIcon->OnRenewal(eNoticeIconMarkType::None);
    TellPopups(eMessage::OnSkinItemGainClick);
}

void UISkinCard::OnInfoClick() {
    UIPopupManager::Instance()->AddSinglePopup<UISkinInfoPopup>()->SetSkinData(SkinData)->OnBuild();
}

// Goes out on the general event bus without the card, unlike the other buttons' messages, which go
// to the popups.
void UISkinCard::OnGoShopClick() {
    EventManager::Instance()->OnEvent(EventGoShop);
}
