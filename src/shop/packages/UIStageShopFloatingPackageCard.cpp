/*
 * Shows one floating package with its countdown and replaces it when it is bought or runs out of
 * time. Both ways end in Disappear, which slides the card out, asks GameData for the next package,
 * restarts its clock and renews the card with it. The field bought carries the purchased package
 * from OnPurchaseItem to OnPurchaseEnd, since ShopPackageData may change in between.
 */
#include "shop/packages/UIStageShopFloatingPackageCard.h"

#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIStageShopFloatingPackageCard);

namespace {
constexpr float kSlideSeconds = 0.8f;
}

void UIStageShopFloatingPackageCard::Bind(Binder& bind) {
    UIStageShopBasePackageCard::Bind(bind);
    bind.Field("iconImage", iconImage);
    bind.Field("GoNewIcon", GoNewIcon);
    bind.Value("ratioButton", ratioButton);
}

void UIStageShopFloatingPackageCard::OnRenewal() {
    PopCard();
    purchaseButton->SetInteractable(true);
    // The mark shows only while the package's index equals the best world reached: index 5 has it
    // at world 5 and loses it at world 6.
    GoNewIcon->SetActive(TableShopData && TableShopData->index == DataManager::GameData().CurrentBestWorldIndex());
    StartTimer();
}

void UIStageShopFloatingPackageCard::SetProductInfo() {
    Node* button = purchaseButton->GetNode();
    // Keeps the button's width and derives its height: 300 wide at a ratio of 3 gives 100.
    button->SetSize({button->Size().x, button->Size().x / ratioButton});
    if (TableShopData) iconImage->SetSprite(TableShopData->IconName);
    // Fills datas, which the base step below reads to set the lines.
    SetRewardSlots({1, 2, 3, 4});
    UIStageShopBasePackageCard::SetProductInfo();
}

void UIStageShopFloatingPackageCard::OnPurchaseItem() {
    // Tested again because the store answers some time after the click that was tested.
    if (!ShopPackageDataExtensions::IsPurchasable(*ShopPackageData)) return;
    bought = ShopPackageData;
    ShopPackageData->isShowing = false;
    if (TableShopData) {
        LogManager::SetEvent(
            LogData::Create(TableKeys::LogEvent_Purchase_IAP_WorldPack).SetNumber({TableShopData->index}));
    }
    // Stopped before the grant; otherwise the time could run out during the reveal, and
    // TimerComplete would send the card away as well.
    StopTimer();
    UIStageShopBasePackageCard::OnPurchaseItem();
}

// The shop's renewal in the base step may already have bound the next package; only the one bought goes.
void UIStageShopFloatingPackageCard::OnPurchaseEnd() {
    // The exchange also empties bought, so a later purchase can't end this package a second time.
    const std::shared_ptr<BaseShopPackageData> gone = std::exchange(bought, {});
    UIStageShopBasePackageCard::OnPurchaseEnd();
    Disappear(gone ? gone : ShopPackageData);
}

void UIStageShopFloatingPackageCard::TimerComplete() {
    ShopPackageData->isShowing = false;
    Disappear(ShopPackageData);
}

void UIStageShopFloatingPackageCard::Disappear(const std::shared_ptr<BaseShopPackageData>& gone) {
    if (gone) gone->isShowing = false;
    Node* card = Rect() ? Rect() : GetNode();
    Tweens::Kill(card);
    // The swap waits for the end of the slide, so the content changes while the card is out of
    // view.
    Tweens::AnchorMoveX(card, ScreenWidth(), kSlideSeconds).SetEase(Ease::InBack).OnComplete([self = Ref(this)] {
        if (!self) return;
        self->SetActive(false);
        const auto next = DataManager::GameData().GetShowFloatingData(false);
        if (!next) return EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
        // The countdown runs from dataTime, so it must be set before OnRenewal starts the timer.
        next->dataTime = UtilTime::Now();
        self->SetPackage(next);
        self->OnRenewal();
    });
}

TimeSpan UIStageShopFloatingPackageCard::GetTimerRemain() const {
    return ShopFloatingPackageDataExtensions::GetDisappearTimeRemain(*ShopPackageData);
}

float UIStageShopFloatingPackageCard::GetCoolTime() const {
    return ShopFloatingPackageDataExtensions::GetCoolTime(*ShopPackageData);
}

bool UIStageShopFloatingPackageCard::IsTimerEnd() const {
    return !ShopFloatingPackageDataExtensions::IsDisappearTimeRemain(*ShopPackageData);
}
