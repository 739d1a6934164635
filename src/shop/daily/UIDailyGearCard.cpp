/*
 * Shows one gear offer and sells it for jewels in two steps: a click checks the offer and the
 * balance and opens a question, and a yes runs the checks again before anything is paid. The card
 * shares the offer object with its caller, so the bought flag set on it also covers the card on
 * later renewals. SetData must come before the other calls, since they all read the offer.
 */
#include "shop/daily/UIDailyGearCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopDailyData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "progression/gear/GearLooks.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIDailyGearCard);

using namespace TableKeys;
using ShopDailyGearExtensions::GetPrice;

namespace {
// Both the question and the grant build their reward here, so the player receives what was shown:
// one gear under the offer's key.
RewardData RewardOf(const ShopDailyGearData& offer) {
    return {eRewardType::Gear, 1, offer.Key};
}
}  // namespace

void UIDailyGearCard::Bind(Binder& bind) {
    bind.Field("gearIcon", gearIcon);
    bind.Field("rateTxt", rateTxt);
    bind.Field("timeTxt", timeTxt);
    bind.Field("priceTxt", priceTxt);
    bind.Field("Disable", Disable);
    bind.Action("OnPurchaseCard", &UIDailyGearCard::OnPurchaseCard);
}

UIDailyGearCard* UIDailyGearCard::SetData(std::shared_ptr<ShopDailyGearData> data) {
    shopData = std::move(data);
    return this;
}

void UIDailyGearCard::OnEnter() {
    const GearData& gear = *shopData->GearData();
    gearIcon->SetSprite(GearLooks::Icon(gear));
    rateTxt->SetText(GearLooks::RateText(gear.rate));
    timeTxt->SetText(LocalizeManager::Localize(Localize_Gear1) + " " + Util::GetTimeTopText(gear.duration));
    priceTxt->SetText(std::to_string(GetPrice(*shopData)));
    OnRenewal();
}

void UIDailyGearCard::OnRenewal() {
    Disable->SetActive(shopData->isPurchase);
}

void UIDailyGearCard::OnPurchaseCard() {
    if (shopData->isPurchase) return;
    // A balance equal to the price is enough.
    if (DataManager::UserData().jewel < GetPrice(*shopData)) {
        UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage05))->OnBuild();
        return;
    }
    const Ref self(this);
    UIPopupManager::Instance()
        ->AddPopup<UIAlertRewardPopup>()
        ->SetData(RewardOf(*shopData))
        ->SetDescription(LocalizeManager::Localize(Localize_Popup115))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->OnOkCallback([self, asked = shopData] {
            // The card may be gone by the time the question is answered. The captured pointer
            // keeps the offer alive and records which one the player agreed to.
            if (self) self->Grant(asked);
        })
        ->OnBuild();
}

void UIDailyGearCard::Grant(const std::shared_ptr<ShopDailyGearData>& asked) {
    GameData& game = DataManager::GameData();
    const int price = GetPrice(*asked);
    // Comparing the pointers catches a card that was given another offer after the click; the flag
    // stops a second yes from paying twice for the same one.
    if (asked != shopData || asked->isPurchase || game.userData.jewel < price) return;
    const RewardData reward = RewardOf(*asked);
    // The flag, the payment and the reward all change before SaveData, so the save holds the whole
    // purchase and not a part of it.
    asked->isPurchase = true;
    game.userData.jewel -= price;
    UIManager::Instance()->Menu->OnRenewalJewel();
    game.AddReward(reward);
    DataManager::SaveData(0);
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({reward})->OnBuild();
    LogManager::SetEventPurchaseJewel(
        LogData::Create(LogEvent_Purchase_Gem_DailyGear).SetParametor({{LogParameterName::JEWEL_PRODUCT_TYPE, "Gear"}}),
        price);
    // Only the cover changes after a purchase, so the lighter renewal is enough and the icon and
    // texts are left alone.
    OnRenewal();
}
