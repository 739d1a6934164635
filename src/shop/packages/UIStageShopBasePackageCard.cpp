/*
 * Fills a card from one package and its table row, runs the countdown and carries a purchase
 * through to sold out. SetPackage must come first, because the timer, the click and the grant work
 * from the package and row it stores. A purchase runs from OnClick to the store, on to
 * OnPurchaseItem and PackageGrant, and ends in OnPurchaseEnd. These steps are virtual, so a kind
 * of card can add its own work around them. Store, grant and timer callbacks hold a Ref and test
 * it, since the card may be gone when they run.
 */
#include "shop/packages/UIStageShopBasePackageCard.h"

#include <array>

#include "core/bus/EventManager.h"
#include "core/scene/ResolutionManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/CountdownText.h"
#include "flow/services/store/StoreManager.h"
#include "shop/packages/PackageGrant.h"
#include "shop/packages/UIStageShopPackageProductInfo.h"

namespace {
constexpr float kSlideSeconds = 0.8f;
constexpr float kStampScale = 1.2f;
constexpr float kStampSeconds = 0.5f;
}  // namespace

void UIStageShopBasePackageCard::Bind(Binder& bind) {
    bind.Optional("rectTransform", rectTransform);
    bind.Field("nameText", nameText);
    bind.Field("productInfos", productInfos);
    bind.Optional("soldOutSceneObject", soldOutSceneObject);
    bind.Field("timeLeftText", timeLeftText);
    bind.Field("purchaseButton", purchaseButton);
    bind.Value("heightRatio", heightRatio);
    bind.Value("cardWidth", cardWidth);
    bind.Action("OnClick", &UIStageShopBasePackageCard::OnClick);
}

float UIStageShopBasePackageCard::ScreenWidth() {
    return ResolutionManager::Instance()->CurrentResolution.x;
}

void UIStageShopBasePackageCard::OnEnter(std::shared_ptr<BaseShopPackageData> data) {
    SetPackage(std::move(data));
    OnRenewal();
}

void UIStageShopBasePackageCard::SetPackage(std::shared_ptr<BaseShopPackageData> data) {
    // Height follows from width: 900 wide at a ratio of 3 gives 300. The frame stacks cards by
    // their size, so this has to be set before it measures them.
    if (rectTransform) rectTransform->SetSize({cardWidth, cardWidth / heightRatio});
    ShopPackageData = std::move(data);
    TableShopData = DataManager::GetTableShopData(ShopPackageData->Key);
    ShopPackageData->isShowing = true;
    nameText->SetText(TableShopData ? LocalizeManager::Localize(TableShopData->nameKey) : "");
    SetActive(true);
    if (soldOutSceneObject) soldOutSceneObject->SetActive(false);
    purchaseButton->SetInteractable(true);
    // Comes after the row is stored, because the overrides pick their rewards from it through
    // SetRewardSlots.
    SetProductInfo();
}

void UIStageShopBasePackageCard::OnRenewal() {
    PopCard();
}

void UIStageShopBasePackageCard::PopCard() {
    if (!rectTransform) return;
    // Only x jumps to the right edge; y is kept, as the frame uses it to stack the cards.
    rectTransform->SetAnchoredPosition({ScreenWidth(), rectTransform->AnchoredPosition().y});
    Tweens::Kill(rectTransform.Get());
    Tweens::AnchorMoveX(rectTransform.Get(), 0, kSlideSeconds).SetEase(Ease::OutBack);
}

void UIStageShopBasePackageCard::OnClick() {
    // A click does nothing without a package, without a table row, or once the package can't be
    // bought.
    if (!ShopPackageData || !TableShopData || !ShopPackageDataExtensions::IsPurchasable(*ShopPackageData)) return;
    StoreManager::Purchase(*TableShopData, datas, [self = Ref(this)] {
        if (self) self->OnPurchaseItem();
    });
}

void UIStageShopBasePackageCard::OnLeave() {
    if (!ShopPackageData) return;
    SetActive(false);
    StopTimer();
}

void UIStageShopBasePackageCard::StopTimer() {
    // The timer is found by the package's key, not by the card, so stop it while ShopPackageData
    // still points to the package that is meant.
    if (ShopPackageData) TimerManager::Instance()->StopTimer(ShopPackageData->Key);
}

void UIStageShopBasePackageCard::StartTimer() {
    // A card can be renewed many times, so a timer still running under this key is stopped before
    // the new one is set.
    StopTimer();
    const double coolTime = GetCoolTime();
    const Ref self(this);
    TimerManager::Instance()
        ->SetTimerRealtime(ShopPackageData->Key, ShopPackageData->dataTime, coolTime)
        ->AddEvent([self, coolTime](double elapsed) {
            if (self) self->timeLeftText->SetText(CountdownText(coolTime - elapsed));
        })
        ->AddComplete([self] {
            if (self) self->TimerComplete();
        })
        ->OnBuild();
}

void UIStageShopBasePackageCard::TimerComplete() {
    ShopPackageData->isShowing = false;
}

void UIStageShopBasePackageCard::SetProductInfo() {
    // The shorter list sets the limit: three rewards on four lines leave the fourth line
    // untouched. Rewards beyond the last line are not shown but stay in datas, which is what gets
    // granted.
    for (std::size_t i = 0; i < std::min(productInfos.size(), datas.size()); ++i) productInfos[i]->SetProduct(datas[i]);
}

void UIStageShopBasePackageCard::SetRewardSlots(std::initializer_list<int> slots) {
    // Cleared before the row is tested, so that a package without a row doesn't keep the rewards
    // of the one before it.
    datas.clear();
    if (!TableShopData) return;
    const ::TableShopData& row = *TableShopData;
    const std::array<RewardData, 4> all{{{eRewardType{row.rewardType1}, row.rewardCount1},
                                         {eRewardType{row.rewardType2}, row.rewardCount2},
                                         {eRewardType{row.rewardType3}, row.rewardCount3},
                                         {eRewardType{row.rewardType4}, row.rewardCount4}}};
    // Slots count from 1, so slot 1 reads index 0. A slot outside 1 to 4 makes at() throw.
    for (const int slot : slots) datas.push_back(all.at(slot - 1));
}

void UIStageShopBasePackageCard::OnPurchaseItem() {
    if (!ShopPackageData) return;
    PackageGrant::Grant(*ShopPackageData, datas, [self = Ref(this)] {
        if (self) self->OnPurchaseEnd();
    });
}

void UIStageShopBasePackageCard::OnPurchaseEnd() {
    // Marked before the event goes out, because the shop's renewal may bind this card to another
    // package, which must not get the stamp.
    ShowSoldOut();
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
}

void UIStageShopBasePackageCard::ShowSoldOut() {
    // Done before the test below, so a card without a stamp also stops taking clicks.
    purchaseButton->SetInteractable(false);
    if (!soldOutSceneObject) return;
    soldOutSceneObject->SetActive(true);
    // Starts at 1.2 times its size and bounces down to 1 within half a second.
    soldOutSceneObject->SetLocalScale(kStampScale);
    Tweens::Kill(soldOutSceneObject.Get());
    Tweens::Scale(soldOutSceneObject.Get(), 1, kStampSeconds).SetEase(Ease::OutBounce);
}
