/*
 * Shows one skin with its info frame and, when opened for choosing, lets the player step through a
 * list and equip. The chained setters store the inputs, and OnRenewal derives every button and
 * frame from them, so any change of state ends in another OnRenewal. The arrows swap SkinData and
 * redraw directly, while equipping changes the game data and redraws through a broadcast that
 * OnEvent answers. SkinData must be set before the first OnRenewal, which dereferences it.
 */
#include "progression/skins/UISkinInfoPopup.h"

#include "TableKeys/Define.h"
#include "battle/world/StageStateWorld.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "factory/StageWorldFactory.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/states/GameStateManager.h"
#include "modes/raid/shop/UIRaidShopPopup.h"
#include "progression/skins/UISkinCard.h"
#include "progression/skins/UISkinInfoFrame.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UISkinInfoPopup);

UISkinInfoPopup* UISkinInfoPopup::SetSkinData(std::shared_ptr<::SkinData> skin) {
    SkinData = std::move(skin);
    return this;
}

UISkinInfoPopup* UISkinInfoPopup::SetItemData(std::shared_ptr<::ItemData> item) {
    ItemData = std::move(item);
    return this;
}

UISkinInfoPopup* UISkinInfoPopup::SetSkinDataList(RecordList<::SkinData> skins) {
    SkinDataList = std::move(skins);
    return this;
}

UISkinInfoPopup* UISkinInfoPopup::SetOpenType(eSkinInfoPopupOpenType type) {
    OpenType = type;
    return this;
}

// Puts the optional inputs back to their defaults, so an opener that gives only a skin gets no
// item, no list and no choosing buttons. Setters called before this are undone, except for
// SkinData, which is not reset here.
void UISkinInfoPopup::Initialize() {
    UIBasePopup::Initialize();
    SetOpenType(eSkinInfoPopupOpenType::Default)->SetSkinDataList({})->SetItemData(nullptr);
}

// The bar steps behind this popup, and comes forward again for the one below.
void UISkinInfoPopup::OnActivation() {
    UIManager::Instance()->SetMenuMainState();
}

void UISkinInfoPopup::OnLeave() {
    UIBasePopup::OnLeave();
    UIManager::Instance()->SetMenuSubState();
}

void UISkinInfoPopup::OnRenewal() {
    SkinCard->OnEnter(SkinData);
    SkinCard->ShowPictureOnly();
    NoticeSkinIcon->OnRenewal(SkinData->noticeMark);
    RenewFrames();

    // Costumes never get the arrows or the equip buttons, whatever the open type.
    const bool isChoosing = OpenType == eSkinInfoPopupOpenType::FactoryManager && !IsCostume();
    // Without an item nothing counts as worn, so an owned skin then offers the equip button rather
    // than the equipped one.
    const bool isWorn = ItemData && ItemData->skinKey == SkinData->Key;
    GoArrowButton->SetActive(isChoosing);
    // This and the next line differ only in isWorn, so at most one of the two buttons is visible,
    // and neither is for a skin not yet gained.
    GoEquipButton->SetActive(isChoosing && SkinData->isGain && !isWorn);
    GoEquipedButton->SetActive(isChoosing && SkinData->isGain && isWorn);

    // The comparison is strict: if the defined stage were 50, a best stage of 50 would still count
    // as closed and 51 would open the raid.
    const bool isRaidOpen =
        DataManager::StageData().bestStage > DataManager::GetDefineInt(TableKeys::Define_RAID_BUTTON_UNLOCK_STAGE);
    const bool isForSale = isRaidOpen && !SkinData->isGain;
    // A missing skin shows either this node or the way to the shop, depending on the raid; a
    // gained skin shows neither.
    GoRaidDisable->SetActive(!isRaidOpen && !SkinData->isGain);
    GoStoreButton->SetActive(isForSale && isChoosing);
    // Unlike the store button, this one ignores isChoosing, so costumes and popups opened in the
    // default way can also lead to the shop. It is set after the card's own OnEnter, so the state
    // chosen here is the one that stays.
    SkinCard->GoGoShopButton->SetActive(isForSale);
}

// Equipping changes which skin is worn and a purchase may change isGain, and the buttons depend on
// both, hence the full redraw.
void UISkinInfoPopup::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnSkinInfoPopupEquipClick || message.Id() == eMessage::OnPurchaseRaidShop)
        OnRenewal();
    // The card's own go-shop button leads where the store button does.
    if (message.Id() == eMessage::OnSkinItemGoShopClick) OnRaidStoreClick();
}

void UISkinInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkinCard", SkinCard);
    bind.Field("SkinCostumeInfoFrame", SkinCostumeInfoFrame);
    bind.Field("SkinItemInfoFrame", SkinItemInfoFrame);
    bind.Field("GoSkinDefaultItemInfoFrame", GoSkinDefaultItemInfoFrame);
    bind.Field("GoRaidDisable", GoRaidDisable);
    bind.Field("GoArrowButton", GoArrowButton);
    bind.Field("GoEquipButton", GoEquipButton);
    bind.Field("GoEquipedButton", GoEquipedButton);
    bind.Field("GoStoreButton", GoStoreButton);
    bind.Field("NoticeSkinIcon", NoticeSkinIcon);
    bind.Action("OnLeftClick", &UISkinInfoPopup::OnLeftClick);
    bind.Action("OnRightClick", &UISkinInfoPopup::OnRightClick);
    bind.Action("OnRaidStoreClick", &UISkinInfoPopup::OnRaidStoreClick);
    bind.Action("OnEquipClick", &UISkinInfoPopup::OnEquipClick);
}

bool UISkinInfoPopup::IsCostume() const {
    return SkinDataExtensions::GetSkinType(*SkinData) == eSkinType::Costume;
}

// The item's own default skin gets a fixed node instead of an info frame, and no frame is filled
// for it.
void UISkinInfoPopup::RenewFrames() {
    const bool isPlain = ItemData && ItemDataExtensions::GetDefaultSkinKey(*ItemData) == SkinData->Key;
    GoSkinDefaultItemInfoFrame->SetActive(isPlain);
    SkinCostumeInfoFrame->SetActive(IsCostume());
    SkinItemInfoFrame->SetActive(!IsCostume() && !isPlain);
    // Both frames are held by their base type, so the virtual OnEnter decides whether an item card
    // is filled as well.
    if (!isPlain) (IsCostume() ? SkinCostumeInfoFrame : SkinItemInfoFrame)->OnEnter(*SkinData);
}

void UISkinInfoPopup::Step(int direction) {
    // std::ssize gives a signed count, which the arithmetic below needs, since position +
    // direction can be negative.
    const auto count = std::ssize(SkinDataList);
    if (count == 0) return;
    // A skin missing from the list counts as standing just before its first.
    const auto found = std::ranges::find(SkinDataList, SkinData);
    const auto position = found == SkinDataList.end() ? -1 : found - SkinDataList.begin();
    // C++ remainders keep the sign of the dividend, so count is added before the second remainder.
    // With 3 skins, going left from index 0 gives -1 % 3 = -1, then -1 + 3 = 2, the last skin;
    // going right from 2 gives 3 % 3 = 0.
    SkinData = SkinDataList[((position + direction) % count + count) % count];
    OnRenewal();
}

// The skin is put on before the broadcast, so whoever redraws on the message reads the new state.
void UISkinInfoPopup::OnEquipClick() {
    OnEquipSkinItem();
    EventManager::Instance()->OnEvent(eMessage::OnSkinInfoPopupEquipClick);
}

void UISkinInfoPopup::OnEquipSkinItem() {
    GameData& game = DataManager::GameData();
    // Looking at the skin long enough to equip it settles its notice, and the mark must be cleared
    // before the notice renewal further down.
    SkinData->noticeMark = eNoticeIconMarkType::None;
    if (IsCostume()) {
        game.EquipSkinCostumeData(SkinData);
        game.OnEventQuest(eQuestTimingType::SkinChange, 0, 0, 1, 1);
    } else {
        game.EquipSkinItemData(SkinData);
        // The machine is changed only when the world stage can be fetched; otherwise just the data
        // changes.
        if (auto* world = GameStateManager::Instance()->GetStage<StageStateWorld>())
            world->Factory->ChangeMachineItem();
    }
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
    // Costumes and item skins are announced by different messages, both carrying this popup as
    // their data.
    const eMessage news = IsCostume() ? eMessage::OnSkinItemEquipClick : eMessage::OnItemEquipClick;
    UIPopupManager::Instance()->OnEvent(EventMessage::Create(news).SetData(this));
}

void UISkinInfoPopup::OnRaidStoreClick() {
    UIRaidShopPopup::Open(SkinDataExtensions::GetClassType(*SkinData));
}
