/*
 * Shows one daily offer and sells it. OnEnter ties the card to an offer, its table row and the
 * reward type worked out from them, and OnRenewal draws from those three. A free offer goes
 * straight to OnPurchaseReward, while a priced one asks first and passes through Pay. The purchase
 * marks the shared offer as bought, adds the reward, saves, and tells the shop and the board to
 * redraw.
 */
#include "progression/relics/shop/UIRelicShopDailyCard.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/records/ProgressTables.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIRelicShopDailyCard);

using namespace TableKeys;

namespace {

// A rune is drawn as large as a relic, but reads better smaller.
constexpr float kRuneIconScale = 0.6f;

void Toast(std::string_view key) {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(key))->OnBuild();
}

}  // namespace

void UIRelicShopDailyCard::Bind(Binder& bind) {
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextName", TextName);
    bind.Field("TextAmount", TextAmount);
    bind.Field("GoPurchased", GoPurchased);
    bind.Field("ImagePrice", ImagePrice);
    bind.Field("TextPrice", TextPrice);
    bind.Field("GoFreeButton", GoFreeButton);
    bind.Field("GoPayButton", GoPayButton);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Action("OnBuyClick", &UIRelicShopDailyCard::OnBuyClick);
}

void UIRelicShopDailyCard::OnEnter(std::shared_ptr<ShopDailyRelicData> offer) {
    ShopData = std::move(offer);
    TableShopData = DataManager::GetTableShopDailyData(ShopData->Key);
    rewardType = TableShopData ? eRewardType{TableShopData->rewardType} : eRewardType::None;
    // An item key that names a relic overrides the row's own reward type. If the relic's type is
    // Relic3, the card shows and grants Relic3 whatever the row says; without such a relic the
    // row's type stands.
    if (const TableRelicData* relic = DataManager::GetTableRelicData(ShopData->itemKey)) {
        rewardType = eRewardType{relic->relicType};
    }
    OnRenewal();
}

void UIRelicShopDailyCard::OnRenewal() {
    // OnEnter calls this even when the offer has no table row, and the card then stays as it was.
    if (!ShopData || !TableShopData) return;
    const auto priceType = eShopItemPriceType{TableShopData->priceType};

    GoPurchased->SetActive(ShopData->isPurchase);
    // The two buttons look at different columns: the free one at the price type, the paid one at
    // the price. A free row therefore needs a price of 0 as well, or both buttons show.
    GoFreeButton->SetActive(priceType == eShopItemPriceType::None);
    GoPayButton->SetActive(TableShopData->price != 0);
    ImageIcon->SetSprite(ResourceManager::GetSprite(rewardType, ""));
    ImageIcon->GetNode()->SetLocalScale(Vec2(rewardType == eRewardType::Rune ? kRuneIconScale : 1));
    TextName->SetText(LocalizeManager::Localize(rewardType));
    TextAmount->SetText(Format("x{0}", TableShopData->amount));
    if (priceType == eShopItemPriceType::Jewel) ImagePrice->SetSprite(ResourceManager::GetSprite(eCoinType::Jewel));
    if (priceType == eShopItemPriceType::Rune) ImagePrice->SetSprite(ResourceManager::GetSprite(eCoinType::Rune));
    TextPrice->SetText(ToText(TableShopData->price));
    NoticeIcon->OnRenewal(ShopDailyRelicExtensions::GetNoticeIconMark(*ShopData));
}

void UIRelicShopDailyCard::OnBuyClick() {
    if (!ShopData || !TableShopData || ShopData->isPurchase) return;
    // Built before the question and copied into the callback, so the player gets exactly the
    // reward and amount that the popup showed.
    const RewardData reward{rewardType, TableShopData->amount, ""};
    if (eShopItemPriceType{TableShopData->priceType} == eShopItemPriceType::None) return OnPurchaseReward(reward);

    // Midnight may draw new offers while the question is open: it then sells nothing, since the card no longer
    // holds the offer that was asked about.
    UIPopupManager::Instance()
        ->AddPopup<UIAlertRewardPopup>()
        ->SetData(reward)
        ->SetDescription(LocalizeManager::Localize(Localize_Popup115))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->OnOkCallback([this, offer = ShopData, reward] {
            // The order matters: Pay takes the price, so it must come last, after the offer is
            // known to be the same and still unsold. A failed test before it stops the chain with
            // nothing charged.
            if (ShopData != offer || offer->isPurchase || !Pay()) return;
            OnPurchaseReward(reward);
        })
        ->OnBuild();
}

// Const for the card, but it changes the user's balance. The price is compared before it is taken:
// at a price of 50, a balance of 49 gives the toast and false, while 50 pays and leaves 0.
bool UIRelicShopDailyCard::Pay() const {
    UserData& user = DataManager::UserData();
    const int price = TableShopData->price;
    switch (eShopItemPriceType{TableShopData->priceType}) {
        case eShopItemPriceType::Jewel:
            // The comma runs Toast first and then returns false, which makes the callback stop
            // before the reward.
            if (user.jewel < price) return Toast(Localize_Popup90), false;
            user.jewel -= price;
            return true;
        case eShopItemPriceType::Rune:
            if (user.rune < price) return Toast(Localize_RelicEtc5), false;
            GameData_User_Extensions::SubRune(user, price);
            return true;
        // Other price types take nothing and count as paid.
        default: return true;
    }
}

void UIRelicShopDailyCard::OnPurchaseReward(const RewardData& reward) {
    // Set before the message goes out, because the shop answers it by redrawing its cards, and
    // this one has to show as purchased by then. It also turns away a second click in OnBuyClick.
    ShopData->isPurchase = true;
    DataManager::GameData().AddReward(reward);
    // Saved once the payment, the purchase mark and the reward are all in place, so they are
    // stored together.
    DataManager::SaveData(0);
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnPurchaseRelicShop));
    // The menu's jewel count is refreshed directly here, whatever the offer was paid with.
    UIManager::Instance()->Menu->OnRenewalJewel();
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({reward})->OnBuild();
}
