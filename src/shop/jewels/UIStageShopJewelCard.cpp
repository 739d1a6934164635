/*
 * Draws one offer from its table row and takes its payment, either through the store or by a
 * rewarded video. OnRenewal sets isAD and isJewelPackage, which the click and PurchaseJewel read
 * later, so it has to run before a purchase. For a video offer SetADJewel chooses between cooling
 * down, used up for the day and ready, and calls itself again when the cool-down ends. Both ways
 * of paying meet in PurchaseJewel, which gives, saves, starts the flight and announces the change.
 */
#include "shop/jewels/UIStageShopJewelCard.h"

#include <cmath>

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/store/StoreManager.h"
#include "flow/states/GameStateManager.h"
#include "shop/UIPackageCard.h"
#include "shop/jewels/JewelFlight.h"

REGISTER_COMPONENT(UIStageShopJewelCard);

using namespace TableKeys;

namespace {

constexpr int kPriceTypeAD = 4;

// Searches the saved watch records for the offer's key. The result is shared with the player's
// data, so changes made through it are what the next save sees; null means that there is no
// record.
std::shared_ptr<ShopADItemData> FindWatches(std::string_view key) {
    for (const auto& item : DataManager::GameData().ShopADItemDataList()) {
        if (item->Key == key) return item;
    }
    return nullptr;
}

}  // namespace

void UIStageShopJewelCard::Bind(Binder& bind) {
    bind.Field("TextName", TextName);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextRewardCount", TextRewardCount);
    bind.Field("packageCard", packageCard);
    bind.Field("SceneObjectPrice", SceneObjectPrice);
    bind.Field("SceneObjectPriceAD", SceneObjectPriceAD);
    bind.Field("SceneObjectPanelDiable", SceneObjectPanelDiable);
    bind.Field("TextAD", TextAD);
    bind.Field("TextDailyLimit", TextDailyLimit);
    bind.Field("ButtonPurchase", ButtonPurchase);
    bind.Action("OnPurchaseClick", &UIStageShopJewelCard::OnPurchaseClick);
}

// The data must not be null, since its key is read at once. A key without a table row leaves the
// card as it was, and clicks on it do nothing.
void UIStageShopJewelCard::OnEnter(std::shared_ptr<::ShopData> data, std::string key) {
    ShopData = std::move(data);
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
    timerKey = std::move(key);
    OnRenewal();
}

void UIStageShopJewelCard::OnRenewal() {
    if (!TableShopData) return;
    const ::TableShopData& row = *TableShopData;
    TextName->SetLabel(row.nameKey);
    ImageIcon->SetSprite(row.IconName);
    TextRewardCount->SetText(ToText(row.rewardCount1));
    // A second reward type of 0 means that the offer gives jewels alone.
    isJewelPackage = row.rewardType2 != 0;
    packageCard->SetActive(isJewelPackage);
    if (isJewelPackage) packageCard->SetProduct(eRewardType{row.rewardType2}, row.rewardCount2);
    isAD = row.priceType == kPriceTypeAD;
    SceneObjectPrice->SetActive(!isAD);
    SceneObjectPriceAD->SetActive(isAD);
    TextDailyLimit->SetActive(isAD);
    // The button is opened first because a card may be filled again after a cool-down had closed
    // it. SetADJewel then closes it where needed.
    SetButtonEnabled(true);
    if (isAD) SetADJewel();
}

void UIStageShopJewelCard::SetButtonEnabled(bool isEnabled) {
    ButtonPurchase->SetInteractable(isEnabled);
    SceneObjectPanelDiable->SetActive(!isEnabled);
}

void UIStageShopJewelCard::SetADJewel() {
    const std::shared_ptr<ShopADItemData> watches = FindWatches(TableShopData->Key);
    if (!watches) return;
    // The daily reset comes before the count is read, so that the text and the test for remaining
    // watches both use today's number.
    ShopADItemDataExtensions::ResetDailyWatch(*watches);
    const int limit = TableShopData->dailyLimit;
    // With a limit of 5 and 2 videos watched, the text is given 3 and 5.
    TextDailyLimit->SetText(Format(LocalizeManager::Localize(Localize_Shop41), limit - watches->dailyWatch, limit));

    const bool hasWatchesLeft = ShopADItemDataExtensions::IsRemain(*watches);
    // A cool-down is counted down only if another watch can follow it. With none left the card
    // goes straight to the used-up label below.
    if (ShopADItemDataExtensions::IsCoolTime(*watches) && hasWatchesLeft) {
        TimerManager* timers = TimerManager::Instance();
        // OnRenewal can come while a countdown is running, so the old one is stopped before its
        // key is used again. The cards of a frame share this key, which leaves room for one
        // countdown per frame.
        timers->StopTimer(timerKey);
        const double left = ShopADItemDataExtensions::GetCoolTime(*watches).TotalSeconds();
        // The timer starts now and lasts for the time that is left, so the rest is left minus
        // elapsed: 90 seconds left and 30 elapsed show 01:00. The clamp keeps a late step from
        // going below zero.
        timers->SetTimerRealtime(timerKey, UtilTime::Now(), left)
            ->AddEvent([this, left](double elapsed) {
                const TimeSpan rest = TimeSpan::FromSeconds(std::max(left - elapsed, 0.0));
                TextAD->SetText(Format("{0:00}:{1:00}", rest.Minutes(), rest.Seconds()));
            })
            ->AddComplete([this] { SetADJewel(); })
            ->OnBuild();
        return SetButtonEnabled(false);
    }
    if (!hasWatchesLeft) {
        TextAD->SetLabel(Localize_Shop30);
        return SetButtonEnabled(false);
    }
    TextAD->SetLabel(Localize_SkillDrawFree1);
    SetButtonEnabled(true);
    // The impression is logged only in the shop state, not when the card is drawn in another
    // state.
    if (DataManager::GameData().CurrentGameState == eGameState::Shop) {
        LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_Gem20_Impression));
    }
}

void UIStageShopJewelCard::OnLeave() {
    // The countdown's steps hold the card by a plain pointer, so it must be stopped before the
    // card goes away.
    TimerManager::Instance()->StopTimer(timerKey);
}

void UIStageShopJewelCard::OnPurchaseClick() {
    if (!TableShopData) return;
    const ::TableShopData& row = *TableShopData;
    if (!isAD) {
        return StoreManager::Purchase(row, [this] {
            LogManager::SetEvent(
                LogData::Create(LogEvent_Purchase_IAP_Gem)
                    .SetNumber({TableShopData->rewardCount1, static_cast<int>(std::ceil(TableShopData->price))}));
            PurchaseJewel();
        });
    }
    AdsManager::Instance()->ShowRewardVideoAds(
        [this, self = Ref(this)] {
            // A video can outlast the card, so the Ref is tested before any member is read.
            if (!self) return;
            const std::shared_ptr<ShopADItemData> watches = FindWatches(TableShopData->Key);
            if (!watches) return;
            // The watch is recorded before PurchaseJewel because that method saves: jewels and
            // used watch reach the same save. It also announces the renewal, which should already
            // find the new cool-down and count. The log afterwards sends the raised count.
            watches->dataTime = UtilTime::Now();
            watches->dailyWatch = SaturateAdd(watches->dailyWatch, 1);
            PurchaseJewel();
            LogManager::SetEvent(LogData::Create(LogEvent_AD_Gem20_Day_Watch).SetNumber({watches->dailyWatch}));
        },
        LogEvent_AD_Gem20_Watch);
}

void UIStageShopJewelCard::PurchaseJewel() {
    const ::TableShopData& row = *TableShopData;
    GameData& game = DataManager::GameData();
    GameData_User_Extensions::AddJewel(game.userData, row.rewardCount1);
    if (isJewelPackage) {
        game.AddReward({eRewardType{row.rewardType2}, row.rewardCount2});
        // The offer is held as plain ShopData, and only a ShopJewelPackageData has a purchase
        // count to raise; for other kinds the cast gives null and the count is skipped.
        if (auto* package = dynamic_cast<ShopJewelPackageData*>(ShopData.get())) {
            package->userPurchaseCount = SaturateAdd(package->userPurchaseCount, 1);
        }
    }
    DataManager::SaveData(0);

    FlyShopJewels(row.rewardCount1, GetNode()->Position());
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
}
