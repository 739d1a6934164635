/*
 * Shows one item box and runs its draws. OnRenewal picks one of three faces: free, held box or
 * waiting. Both buttons lead to OnDrawItemBox, which plays the opening; when that completes,
 * OnDrawItem picks the items, takes the payment, shows the result and saves. The price travels
 * along this path as a number, where 0 stands for a free turn. The result popup can call OnRedraw,
 * which sends the path round again. OnEnter has to come first, as it sets the data that the other
 * steps read.
 */
#include "shop/boxes/UIStageShopItemBoxCard.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventMessage.h"
#include "core/scene/ResolutionManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/shop/ItemBoxDraw.h"
#include "data/state/shop/ShopData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "flow/states/GameStateManager.h"
#include "progression/items/reveals/UIItemBoxEffectPopup.h"
#include "progression/items/reveals/UIItemDrawMultiPopup.h"
#include "progression/items/reveals/UIItemDrawPopup.h"
#include "shop/UISimpleShopPopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/items/TutorialStateItemDraw.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/framework/widgets/UIAdsIcon.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIStageShopItemBoxCard);

using namespace TableKeys;

namespace {

constexpr int kTenBoxDraws = 10;
constexpr int kCountdownParts = 2;

int DiscountPriceOf(eRewardType box) {
    switch (box) {
        case eRewardType::NormalEquipment: return DataManager::GetDefineInt(Define_NORMALBOX_DISCOUNTPRICE);
        case eRewardType::HighEquipment: return DataManager::GetDefineInt(Define_HIGHBOX_DISCOUNTPRICE);
        case eRewardType::HighEquipment10: return DataManager::GetDefineInt(Define_HIGHBOX10_DISCOUNTPRICE);
        default: return 0;
    }
}

bool IsItemDrawDone() {
    return DataManager::GameData().IsTutorialComplete(eTutorialState::ItemDraw);
}

}  // namespace

void UIStageShopItemBoxCard::Bind(Binder& bind) {
    bind.Field("TextName", TextName);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextPrice", TextPrice);
    bind.Field("TextPriceBonus", TextPriceBonus);
    bind.Field("GoPrice", GoPrice);
    bind.Field("GoPriceBonus", GoPriceBonus);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Optional("uiAdsIcon", uiAdsIcon);
    bind.Field("GoButtonPrice", GoButtonPrice);
    bind.Field("GoButtonPastTime", GoButtonPastTime);
    bind.Field("AnimatorBox", AnimatorBox);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Action("OnDrawClick", &UIStageShopItemBoxCard::OnDrawClick);
    bind.Action("OnPastTimeClick", &UIStageShopItemBoxCard::OnPastTimeClick);
}

void UIStageShopItemBoxCard::OnEnter(std::shared_ptr<::ShopItemBoxData> box) {
    // The box must not be null, since its key is read on the next line.
    ShopItemBoxData = std::move(box);
    TableShopData = DataManager::GetTableShopData(ShopItemBoxData->Key);
    OnRenewal();
}

eRewardType UIStageShopItemBoxCard::BoxType() const {
    return eRewardType{TableShopData->rewardType1};
}

bool UIStageShopItemBoxCard::IsTenBox() const {
    return BoxType() == eRewardType::HighEquipment10;
}

bool UIStageShopItemBoxCard::IsTutorialDrawOpen() const {
    // While this holds, the normal box counts as free whatever its cool time says. It ends with
    // the lesson's second page, even before the whole tutorial is complete.
    return BoxType() == eRewardType::NormalEquipment && !IsItemDrawDone() && !TutorialStateItemDraw::isCompletePage2();
}

// Only the normal box's free draw asks for a video, once its lesson is over; the high box's is free.
bool UIStageShopItemBoxCard::NeedsVideo() const {
    return BoxType() == eRewardType::NormalEquipment && IsItemDrawDone();
}

bool UIStageShopItemBoxCard::HasToken() const {
    return DataManager::GameData().HasReward(BoxType());
}

void UIStageShopItemBoxCard::OnRenewal() {
    // A renewal may arrive before OnEnter has supplied a box; there is nothing to show then.
    if (!TableShopData) return;
    TextName->SetLabel(TableShopData->nameKey);
    ImageIcon->SetSprite(TableShopData->IconName);
    TextPrice->SetText(ToText(TableShopData->price));
    const float ratioScale = ResolutionManager::Instance()->ratioScale;
    // The ten box is only ever enlarged; a ratio of 1 or less leaves its scale alone.
    if (IsTenBox() && ratioScale > 1) GetNode()->SetLocalScale(ratioScale);

    const bool isFreeDrawReady = IsTutorialDrawOpen() || !ShopItemBoxDataExtensions::IsCoolTime(*ShopItemBoxData);
    // A held box comes before a free draw that asks for a video, which would otherwise hide it from a player who
    // watches none; the free draw is back once the held ones are opened.
    if (isFreeDrawReady && !(NeedsVideo() && HasToken())) {
        // With the cool time over, the tutorial done and two boxes of each kind held, the high box
        // lands here, while the normal box, whose free turn needs a video, goes on to ShowToken.
        ShowFree();
    } else if (HasToken()) {
        ShowToken();
    } else {
        ShowWaiting();
    }
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::ShopTab);
}

void UIStageShopItemBoxCard::ShowFree() {
    TextCoolTime->SetText("");
    // The ten box never gets the free button: even here it keeps its price button, and its
    // animator stays off.
    AnimatorBox->SetEnabled(!IsTenBox());
    GoButtonPrice->SetActive(IsTenBox());
    GoButtonPastTime->SetActive(!IsTenBox());
    GoPrice->SetActive(true);
    GoPriceBonus->SetActive(false);
    // A player who is free of ads gets no video mark, even on the normal box.
    const bool isVideoFree = DataManager::GameData().IsFreeAds(eRewardAdsType::All);
    // The mark promises a video, so it shows only where the tap plays one.
    if (uiAdsIcon) uiAdsIcon->SwitchIcon(NeedsVideo() && !isVideoFree);
    NoticeIcon->OnRenewal(eNoticeIconMarkType::Notice);
    if (BoxType() == eRewardType::NormalEquipment && !IsTutorialDrawOpen()) {
        LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_NormalBox_Impression));
    }
}

void UIStageShopItemBoxCard::ShowToken() {
    // A countdown left over from ShowWaiting would go on writing into the text that is cleared
    // below.
    TimerManager::Instance()->StopTimer(ShopItemBoxData->Key);
    TextCoolTime->SetText("");
    TextPriceBonus->SetText(Format("{0} x {1}", LocalizeManager::Localize(Localize_SkillDrawFree1),
                                   DataManager::GameData().GetReward(BoxType())));
    AnimatorBox->SetEnabled(true);
    GoButtonPrice->SetActive(true);
    GoButtonPastTime->SetActive(false);
    GoPriceBonus->SetActive(true);
    GoPrice->SetActive(false);
    NoticeIcon->OnRenewal(eNoticeIconMarkType::None);
}

void UIStageShopItemBoxCard::ShowWaiting() {
    const double coolTime = TableShopData->purchaseCoolTime;
    // The timer counts from the saved stamp, so reopening the shop resumes the wait instead of
    // restarting it. On completion OnRenewal chooses the face anew.
    TimerManager::Instance()
        ->SetTimerRealtime(ShopItemBoxData->Key, ShopItemBoxData->dataTime, coolTime)
        ->AddEvent([this](double) {
            using enum eTimeFlag;
            // The time left is read from the box's data at each event; the timer's own argument is
            // not used.
            const TimeSpan left = ShopItemBoxDataExtensions::GetCoolTime(*ShopItemBoxData);
            TextCoolTime->SetText(
                Format(LocalizeManager::Localize(Localize_Shop5),
                       TimerManager::GetTimeName(left, Day | Hour | Minute | Second, kCountdownParts)));
        })
        ->AddComplete([this] { OnRenewal(); })
        ->OnBuild();
    GoButtonPrice->SetActive(true);
    GoButtonPastTime->SetActive(false);
    GoPrice->SetActive(true);
    GoPriceBonus->SetActive(false);
    // Rest is played before the animator is switched off, so that the box does not freeze in the
    // middle of a movement.
    AnimatorBox->Play("Rest");
    AnimatorBox->SetEnabled(false);
    NoticeIcon->OnRenewal(eNoticeIconMarkType::None);
}

void UIStageShopItemBoxCard::OnLeave() {
    if (ShopItemBoxData) TimerManager::Instance()->StopTimer(ShopItemBoxData->Key);
}

void UIStageShopItemBoxCard::OnDrawClick() {
    const GameData& game = DataManager::GameData();
    // A held box pays for the draw by itself, so the jewels matter only when there is none.
    if (TableShopData->price > static_cast<float>(game.userData.jewel) && !HasToken()) {
        UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassageGem0))->OnBuild();
        return;
    }
    const auto price = static_cast<int>(TableShopData->price);
    // Sent at the tap, with the counts before the draw.
    const int normalCount = game.userData.normalItemDrawCount;
    const int highCount = game.userData.highItemDrawCount;
    // Starts the opening with the full price even if a held box will pay; GetBuyWithDiscountPrice
    // settles which of the two is taken.
    OnDrawItemBox(price);
    OnRenewal();
    // Only the single boxes are logged here; the ten box matches neither branch.
    if (BoxType() == eRewardType::HighEquipment) {
        LogManager::SetEventPurchaseJewel(
            LogData::Create(LogEvent_Purchase_Gem_HighBox)
                .SetParametor({{LogParameterName::ACCRUE_HIGH_ITEM_DRAW_COUNT, highCount}}),
            price);
    } else if (BoxType() == eRewardType::NormalEquipment) {
        LogManager::SetEventPurchaseJewel(
            LogData::Create(LogEvent_Purchase_Gem_NormalBox)
                .SetParametor({{LogParameterName::ACCRUE_NORMAL_ITEM_DRAW_COUNT, normalCount}}),
            price);
    }
}

void UIStageShopItemBoxCard::OnPastTimeClick() {
    // The high box and the tutorial's draw skip the video.
    if (!NeedsVideo()) return DrawForFree();
    // The card may be gone when the video ends, so the callback holds a Ref and tests it. Without
    // the card no draw starts and the free turn is not stamped.
    AdsManager::Instance()->ShowRewardVideoAds(
        [self = Ref(this)] {
            if (self) self->DrawForFree();
        },
        LogEvent_AD_NormalBox_Watch);
}

// The free turn is taken in the draw itself, which stamps it before it saves: a quit during the opening keeps it.
void UIStageShopItemBoxCard::DrawForFree() {
    OnDrawItemBox(0);
    OnRenewal();
}

// Only sets up the opening. Nothing is picked or paid until its OnComplete, so the returned true
// says nothing about the draw's outcome.
bool UIStageShopItemBoxCard::OnDrawItemBox(int priceBox) {
    UIPopupManager::Instance()
        ->SetPopup<UIItemBoxEffectPopup>()
        ->SetBox(TableShopData->rewardType1)
        ->OnComplete([self = Ref(this), priceBox] {
            if (self) self->OnDrawItem(priceBox);
        })
        ->OnBuild();
    return true;
}

bool UIStageShopItemBoxCard::OnDrawItem(int priceBox) {
    GameData& game = DataManager::GameData();
    const eClassType bought = game.userData.factoryLinePurchaseClassType;
    // Without a single item of a class up to the purchased one there is nothing to draw, and the
    // method leaves before any payment.
    if (std::ranges::none_of(game.ItemDataList(), [bought](const auto& item) { return item->classType <= bought; })) {
        return false;
    }
    const int count = IsTenBox() ? kTenBoxDraws : 1;
    const RecordList<ItemData> picks = ItemBoxDraw::GetRewardItemDataList(game, BoxType(), count);
    const RecordList<ItemData> results = ItemBoxDraw::GetNewRewardItemDataList(game, BoxType(), picks);
    // Checked ahead of GetBuyWithDiscountPrice, so that an empty pick costs neither jewels nor a
    // held box.
    if (picks.empty()) return false;

    const int rewardPrice = GetBuyWithDiscountPrice(priceBox);
    // Only a free turn restarts the cool time; a draw paid with jewels or a held box leaves the
    // stamp alone.
    if (priceBox == 0) ShopItemBoxData->dataTime = UtilTime::Now();
    // The result popup is set up before SaveItemData, because OnDrawItemMulti has to copy the
    // items as they were. A lone pick uses the single popup, even from a ten box.
    if (picks.size() == 1) {
        OnDrawItemSingle(rewardPrice, results);
    } else if (IsTenBox()) {
        OnDrawItemMulti(rewardPrice, picks, results);
    }
    // The world tab's notice and the stage are refreshed only if the save reports success.
    if (ItemBoxDraw::SaveItemData(game, BoxType(), picks, results)) {
        NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
        GameStateManager::Instance()->OnRenewalUIStage();
    }
    OnRenewal();
    return true;
}

// Takes the payment for this draw and returns the price of the next one, offered in the result
// popup. Say a box costs 300 and its discount price is 250: paying jewels takes 300 and returns
// 250, which a redraw then passes in as `priceBox`. A free turn takes nothing and a held box is
// used up instead of jewels; both return the full 300, so the discount follows only a draw paid
// with jewels.
int UIStageShopItemBoxCard::GetBuyWithDiscountPrice(int priceBox) {
    const auto fullPrice = static_cast<int>(TableShopData->price);
    if (priceBox <= 0) return fullPrice;
    GameData& game = DataManager::GameData();
    // Held boxes go before jewels, even when the player could afford the price.
    if (HasToken()) {
        game.ConsumeReward(BoxType());
        return fullPrice;
    }
    // The balance is not checked here: OnDrawClick and OnRedraw compare it with the price before
    // they start the opening.
    game.userData.jewel -= priceBox;
    UIManager::Instance()->Menu->OnRenewalJewel();
    return DiscountPriceOf(BoxType());
}

// `results` must hold at least one item, as its front is shown.
void UIStageShopItemBoxCard::OnDrawItemSingle(int rewardPrice, const RecordList<ItemData>& results) {
    UIPopupManager::Instance()
        ->SetPopup<UIItemDrawPopup>()
        ->SetData(results.front())
        ->SetPrice(BoxType(), static_cast<int>(TableShopData->price), rewardPrice)
        ->OnComplete([self = Ref(this)] {
            if (self) self->OnDrawComplete();
        })
        ->OnConsumCallback([self = Ref(this), rewardPrice](UIBasePopup* popup) {
            // The price captured here is the one the popup was given, so the player pays what was
            // offered.
            if (self) self->OnRedraw(popup, rewardPrice);
        })
        ->OnBuild();
}

void UIStageShopItemBoxCard::OnDrawItemMulti(int rewardPrice, const RecordList<ItemData>& picks,
                                             const RecordList<ItemData>& results) {
    // Copies of what the player owns before the draw is applied, which the cards compare with.
    RecordList<ItemData> owned;
    // Each item is copied, not just its pointer, so later changes to the original do not reach the
    // cards.
    for (const auto& pick : picks) owned.push_back(std::make_shared<ItemData>(*pick));
    UIPopupManager::Instance()
        ->SetPopup<UIItemDrawMultiPopup>()
        ->SetData(std::move(owned), results)
        ->SetPrice(BoxType(), static_cast<int>(TableShopData->price), rewardPrice)
        ->OnComplete([self = Ref(this)] {
            if (self) self->OnDrawComplete();
        })
        ->OnConsumCallback([self = Ref(this), rewardPrice](UIBasePopup* popup) {
            if (self) self->OnRedraw(popup, rewardPrice);
        })
        ->OnBuild();
}

void UIStageShopItemBoxCard::OnDrawComplete() {
    // The tutorial waits for this message, so it is sent only while the item-draw lesson is still
    // open.
    if (!IsItemDrawDone()) TutorialManager::Instance()->OnEvent(eMessage::TutorialItemDrawComplete);
    OnRenewal();
}

void UIStageShopItemBoxCard::OnRedraw(UIBasePopup* result, int rewardPrice) {
    // Measured against the redraw's own price, which may be the discounted one. If jewels are
    // short, the small shop opens and the result popup is left open, so the player can buy jewels
    // and try again.
    if (DataManager::UserData().jewel < rewardPrice && !HasToken()) {
        UISimpleShopPopup::Open();
        return;
    }
    // The lock comes off before the close is requested, and the old result is closed before the
    // next opening is set up.
    result->SetCloseLock(false);
    result->ClosePopup();
    // The offered price becomes the new `priceBox`, though a box still held is used up first.
    OnDrawItemBox(rewardPrice);
}
