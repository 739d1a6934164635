/*
 * Presents one daily offer, either as an item card or as an icon with a name, and sells it for
 * jewels. Two sources feed it: the player's offer holds the drawn keys, the discount and the
 * bought flag, while the table row gives the reward type and amount. A click only asks; the yes
 * leads to Grant, which checks everything again, pays, saves and then announces the change.
 * OnEnter must come first, as it sets both sources.
 */
#include "shop/daily/UIStageShopDailyCard.h"

#include <cmath>

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "progression/items/UIItemCard.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIStageShopDailyCard);

using namespace TableKeys;
using ShopDailyDataExtensions::GetDiscountPrice;
using ShopDailyDataExtensions::GetPrice;

namespace {
// Relies on the item grades forming one unbroken run in eRewardType; both ends are included.
bool IsItemReward(eRewardType type) {
    return type >= eRewardType::RandomEquip_Grade1 && type <= eRewardType::RandomEquip_Grade5;
}
}  // namespace

RewardData UIStageShopDailyCard::RewardOf(const ::ShopDailyData& offer, const ::TableShopDailyData& row) {
    const auto type = eRewardType{row.rewardType};
    // An item grade takes the offer's itemKey and merge stones its stoneKey; for other types the
    // key stays empty and the type and amount say it all.
    std::string key = IsItemReward(type) ? offer.itemKey : type == eRewardType::MergeStone ? offer.stoneKey : "";
    return {type, row.amount, std::move(key)};
}

void UIStageShopDailyCard::Bind(Binder& bind) {
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextName", TextName);
    bind.Field("ItemCard", ItemCard);
    bind.Field("GoButtonNormalPrice", GoButtonNormalPrice);
    bind.Field("TextNormalPrice", TextNormalPrice);
    bind.Field("GoButtonDiscountPrice", GoButtonDiscountPrice);
    bind.Field("TextDiscountTitle", TextDiscountTitle);
    bind.Field("TextDiscountPrice", TextDiscountPrice);
    bind.Field("TextDiscountPricePer", TextDiscountPricePer);
    bind.Field("GoDisable", GoDisable);
    bind.Action("OnBuyClick", &UIStageShopDailyCard::OnBuyClick);
}

void UIStageShopDailyCard::OnEnter(std::shared_ptr<::ShopDailyData> data) {
    ShopData = std::move(data);
    // The row is borrowed, not owned. It may be null, in which case the card can be shown but not
    // bought.
    TableShopData = DataManager::GetTableShopDailyData(ShopData->Key);
    OnRenewal();
}

void UIStageShopDailyCard::OnRenewal() {
    GoDisable->SetActive(ShopData->isPurchase);
    // Without a row only the cover is brought up to date; the rest of the card keeps what it
    // showed before.
    if (!TableShopData) return;
    const auto type = eRewardType{TableShopData->rewardType};
    // The layout goes by the offer's itemKey while RewardOf goes by the row's type, so the two
    // must agree: an itemKey is set exactly when the type is an item grade.
    const bool isItem = !ShopData->itemKey.empty();
    ImageIcon->SetActive(!isItem);
    TextName->SetActive(!isItem);
    ItemCard->SetActive(isItem);
    if (isItem) {
        ItemCard->OnEnter(ShopData->ItemData());
        ItemCard->SetDisableActive(false);
        ItemCard->SetExpSlider(false);
        ItemCard->SetCheckActive(false);
        ItemCard->SetAuraActive(true);
    } else {
        ImageIcon->SetSprite(ResourceManager::GetSprite(type, ShopData->stoneKey));
        TextName->SetText(LocalizeManager::Localize(type, TableShopData->amount, ShopData->stoneKey));
    }

    const bool isDiscount = ShopData->discountRate > 0;
    GoButtonDiscountPrice->SetActive(isDiscount);
    GoButtonNormalPrice->SetActive(!isDiscount);
    // The full price is shown either way: alone on the normal button, or as the title of the
    // discount button beside the reduced price.
    const std::string price = std::to_string(GetPrice(*ShopData));
    if (!isDiscount) return TextNormalPrice->SetText(price);
    TextDiscountTitle->SetText(price);
    TextDiscountPrice->SetText(std::to_string(GetDiscountPrice(*ShopData)));
    // The rate is a fraction, so 0.3 reads as 30%. Rounding keeps a product that falls just short,
    // such as 28.9999, from showing as 28%.
    TextDiscountPricePer->SetText(Format("{0}%", std::lround(ShopData->discountRate * 100)));
}

void UIStageShopDailyCard::OnBuyClick() {
    if (!TableShopData || ShopData->isPurchase) return;
    // GetDiscountPrice is used even when the rate is zero, so it must then equal the GetPrice
    // shown on the normal button.
    if (DataManager::UserData().jewel < GetDiscountPrice(*ShopData)) {
        UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage05))->OnBuild();
        return;
    }
    const Ref self(this);
    UIPopupManager::Instance()
        ->AddPopup<UIAlertRewardPopup>()
        ->SetData(RewardOf(*ShopData, *TableShopData))
        ->SetDescription(LocalizeManager::Localize(Localize_Popup115))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->OnOkCallback([self, asked = ShopData] {
            // The offer is captured at the click, because ShopData may point to another one when
            // the answer comes.
            if (self) self->Grant(asked);
        })
        ->OnBuild();
}

void UIStageShopDailyCard::Grant(const std::shared_ptr<::ShopDailyData>& asked) {
    GameData& game = DataManager::GameData();
    const int price = GetDiscountPrice(*asked);
    // The price was worked out anew above, so the balance is tested against the very amount that
    // is taken below.
    if (asked != ShopData || asked->isPurchase || !TableShopData || game.userData.jewel < price) return;
    const RewardData reward = RewardOf(*asked, *TableShopData);
    asked->isPurchase = true;
    game.userData.jewel -= price;
    UIManager::Instance()->Menu->OnRenewalJewel();
    game.AddReward(reward);
    DataManager::SaveData(0);
    // Sent after the save, so listeners see the finished purchase. This card doesn't call its own
    // OnRenewal here, so its cover waits for a renewal from outside.
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({reward})->OnBuild();
    LogManager::SetEventPurchaseJewel(
        LogData::Create(LogEvent_Purchase_Gem_DailyDeals)
            .SetParametor({{LogParameterName::JEWEL_PRODUCT_TYPE, std::to_string(TableShopData->rewardType)}}),
        price);
}
