/*
 * Takes a static package from sale through restock to its successor. A purchase sets dataTime,
 * starts the restock countdown and then grants the rewards; when the countdown ends, the card
 * slides out and takes the next package. OnRenewal works out from the package alone which state to
 * show, so a card entered in mid-restock comes back stamped and counting.
 */
#include "shop/packages/UIStageShopStaticPackageCard.h"

#include "TableKeys/InApp.h"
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
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIStageShopStaticPackageCard);

using namespace TableKeys;

namespace {
constexpr float kSlideSeconds = 0.8f;

// The event that a pack's purchase sends; none for a row outside the four packs.
std::string_view PurchaseEvent(std::string_view productId) {
    if (productId == InApp_NonConsumableStaticPack1) return LogEvent_Purchase_IAP_StarterPack;
    if (productId == InApp_NonConsumableStaticPack2) return LogEvent_Purchase_IAP_FactoryPack;
    if (productId == InApp_NonConsumableStaticPack3) return LogEvent_Purchase_IAP_OfflinePack;
    if (productId == InApp_NonConsumableStaticPack4) return LogEvent_Purchase_IAP_VacationPack;
    return {};
}
}  // namespace

void UIStageShopStaticPackageCard::Bind(Binder& bind) {
    UIStageShopBasePackageCard::Bind(bind);
    bind.Field("restockInfoSceneObject", restockInfoSceneObject);
    bind.Optional("TxtRate", TxtRate);
}

const ShopStaticPackageData& UIStageShopStaticPackageCard::Package() const {
    // The cast is not checked. It holds because the frame and Restock hand this card static
    // packages only, and it needs a package to be set.
    return static_cast<const ShopStaticPackageData&>(*ShopPackageData);
}

void UIStageShopStaticPackageCard::OnRenewal() {
    // The base step calls PopCard, which is the delayed version below.
    UIStageShopBasePackageCard::OnRenewal();
    if (TxtRate) TxtRate->SetActive(TableShopData && TableShopData->inappProductId == InApp_NonConsumableStaticPack4);
    // Hidden for a package on sale; StartTimer shows it again if a restock is to come.
    restockInfoSceneObject->SetActive(false);
    // A package without a restock countdown is done here and keeps its button live.
    if (!ShopStaticPackageDataExtensions::IsShowTimer(Package())) return;
    ShowSoldOut();
    StartTimer();
}

// The cards come in one after the other.
void UIStageShopStaticPackageCard::PopCard() {
    // The rectangle is optional, so the slide falls back to the card's own node.
    Node* card = Rect() ? Rect() : GetNode();
    card->SetAnchoredPosition({ScreenWidth(), card->AnchoredPosition().y});
    Tweens::Kill(card);
    // The delay grows with the slot: index 0 waits 0.25 seconds and index 2 waits 0.75.
    Tweens::AnchorMoveX(card, 0, kSlideSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(static_cast<float>(index + 1) * delayInterval);
}

void UIStageShopStaticPackageCard::SetProductInfo() {
    // The row's fourth slot is left out, which also keeps it out of the grant, as both display and
    // grant use datas.
    SetRewardSlots({1, 2, 3});
    UIStageShopBasePackageCard::SetProductInfo();
}

void UIStageShopStaticPackageCard::StartTimer() {
    // A countdown makes sense only if a package follows it. With none, the restock notice stays
    // hidden and no timer starts.
    const bool isNext = DataManager::GameData().GetShowStaticData() != nullptr;
    restockInfoSceneObject->SetActive(isNext);
    if (isNext) UIStageShopBasePackageCard::StartTimer();
}

void UIStageShopStaticPackageCard::OnPurchaseItem() {
    if (!ShopPackageDataExtensions::IsPurchasable(*ShopPackageData)) return;
    // Blocks a second click at once, as the stamp only comes after the reveal.
    purchaseButton->SetInteractable(false);
    // Must precede StartTimer, which counts from this time. The frame also sorts sold-out packages
    // by it.
    ShopPackageData->dataTime = UtilTime::Now();
    StartTimer();
    // A missing row or an unlisted product id gives an empty name, and then no event is sent.
    if (const std::string_view event = TableShopData ? PurchaseEvent(TableShopData->inappProductId) : "";
        !event.empty()) {
        LogManager::SetEvent(LogData::Create(event));
    }
    UIStageShopBasePackageCard::OnPurchaseItem();
}

void UIStageShopStaticPackageCard::TimerComplete() {
    // Clears isShowing on the finished package before Restock asks for the next one.
    UIStageShopBasePackageCard::TimerComplete();
    Restock();
}

void UIStageShopStaticPackageCard::Restock() {
    Node* card = Rect() ? Rect() : GetNode();
    Tweens::Kill(card);
    Tweens::AnchorMoveX(card, ScreenWidth(), kSlideSeconds).SetEase(Ease::InBack).OnComplete([self = Ref(this)] {
        if (!self) return;
        self->SetActive(false);
        if (const auto next = DataManager::GameData().GetShowStaticData()) return self->SetPackage(next);
        EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
    });
}

TimeSpan UIStageShopStaticPackageCard::GetTimerRemain() const {
    return ShopStaticPackageDataExtensions::GetRestockTimeRemain(Package());
}

float UIStageShopStaticPackageCard::GetCoolTime() const {
    // This is the length of the restock, which the base StartTimer counts from the purchase time
    // in dataTime.
    return static_cast<float>(ShopStaticPackageDataExtensions::GetCoolTime(Package()));
}

bool UIStageShopStaticPackageCard::IsTimerEnd() const {
    return !ShopStaticPackageDataExtensions::IsRestockTimeRemain(Package());
}
