/*
 * Runs the relic shop around two things that change with the day: the package, settled by
 * EnterPackage, and the daily offers, drawn by OnRenewal together with the coins and the video
 * button. OnRenewal also restarts the countdown to midnight, whose end brings in the new day's
 * goods and begins the next countdown. Purchases arrive as messages and lead back to the same two
 * methods. The countdown is stopped when the popup is left.
 */
#include "progression/relics/shop/UIRelicShopPopup.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventMessage.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/services/CountdownText.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "progression/relics/shop/UIRelicShopDailyCard.h"
#include "progression/relics/shop/UIRelicShopPackageFrame.h"
#include "ui/framework/widgets/UICoin.h"

REGISTER_COMPONENT(UIRelicShopPopup);

using namespace TableKeys;

namespace {

// Starting and stopping must use this same key, or a countdown would run on after the popup is
// left.
constexpr std::string_view kTimerKey = "keyRelicDaily";
constexpr std::string_view kVideoUsedButton = "ui_37";
constexpr std::string_view kVideoButton = "ui_41";

}  // namespace

void UIRelicShopPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("PackageFrame", PackageFrame);
    bind.Field("DailyCards", DailyCards);
    bind.Field("CoinRune", CoinRune);
    bind.Field("CoinGem", CoinGem);
    bind.Field("TextDailyTime", TextDailyTime);
    bind.Field("ImageAds", ImageAds);
    bind.Field("TextAds", TextAds);
    bind.Value("packageHeight", packageHeight);
    bind.Action("OnAdsClick", &UIRelicShopPopup::OnAdsClick);
}

void UIRelicShopPopup::Initialize() {
    UIBasePopup::Initialize();
    // Taken once: a pooled popup comes back with the height its last package gave it.
    if (baseHeight <= 0 && AnimatorMainFrame) baseHeight = AnimatorMainFrame->GetNode()->Size().y;
    LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_RelicShopDailyReset_Impression));
}

void UIRelicShopPopup::OnEnter() {
    UIBasePopup::OnEnter();
    EnterPackage();
}

void UIRelicShopPopup::EnterPackage() {
    packageData = ShopRelicPackageExtensions::GetRelicPackageData(DataManager::GameData().ShopRelicPackageList());
    PackageFrame->SetActive(packageData != nullptr);
    // Worked out from the base height each time, not added to the present one, so repeated calls
    // don't make the popup grow. With a base of 1000 and a packageHeight of 300 it is 1300 with a
    // package and 1000 again without.
    if (AnimatorMainFrame) AnimatorMainFrame->GetNode()->SetHeight(baseHeight + (packageData ? packageHeight : 0));
    if (packageData) PackageFrame->OnEnter();
}

void UIRelicShopPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    const UserData& user = DataManager::UserData();
    CoinRune->SetCoin(eCoinType::Rune, ToText(user.rune, "N0"));
    CoinGem->SetCoin(eCoinType::Jewel, ToText(user.jewel, "N0"));

    const auto& offers = DataManager::GameData().ShopDailyRelicList();
    // Cards and offers are paired by index, and cards beyond the last offer are hidden. Entering a
    // card again also points it at the new offer after a refresh.
    for (int i = 0; i < std::ssize(DailyCards); ++i) {
        DailyCards[i]->SetActive(i < std::ssize(offers));
        if (i < std::ssize(offers)) DailyCards[i]->OnEnter(offers[i]);
    }

    // Until a refresh has been used, the button offers the video; after that it takes the used
    // look, and OnAdsClick ignores it.
    if (user.relicDailyRefreshCount <= 0) {
        ImageAds->SetSprite(kVideoButton);
        TextAds->SetLabel(Localize_ArtifactShop4);
    } else {
        ImageAds->SetSprite(kVideoUsedButton);
    }
    CountDownToMidnight();
}

void UIRelicShopPopup::CountDownToMidnight() {
    const auto timeToMidnight = [] {
        return GameData_User_Extensions::GetRemainDayTime(DataManager::UserData()).TotalSeconds();
    };
    // OnRenewal runs after each purchase message, so the previous countdown is stopped before
    // another starts under the same key.
    TimerManager::Instance()->StopTimer(kTimerKey);
    TimerManager::Instance()
        ->SetTimerRealtime(kTimerKey, UtilTime::Now(), timeToMidnight())
        ->AddEvent([this, timeToMidnight](double) {
            TextDailyTime->SetText(
                Format("{0} {1}", LocalizeManager::Localize(Localize_ArtifactShop3), CountdownText(timeToMidnight())));
        })
        ->SetComplete([this] { OnNewDay(); })
        ->OnBuild();
}

void UIRelicShopPopup::OnNewDay() {
    // The day check comes before the offers are refreshed, and both come before anything is drawn,
    // so the cards don't show yesterday's goods. OnRenewal comes last and sets the countdown for
    // the following midnight.
    GameManager::Instance()->CheckRemainDay();
    ShopDailyRelicExtensions::ReflashDailyRelic(DataManager::GameData().ShopDailyRelicList());
    EnterPackage();
    OnRenewal();
}

void UIRelicShopPopup::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        // Buying the package can change which one is on sale, or leave none, so the frame and the
        // popup's height are settled before the redraw. A daily purchase leaves the package alone
        // and needs the redraw by itself.
        case eMessage::OnPurchaseRelicPackage: EnterPackage(); return OnRenewal();
        case eMessage::OnPurchaseRelicShop: return OnRenewal();
        default: return;
    }
}

void UIRelicShopPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The timer's callbacks hold a plain this, so the countdown must not go on once the popup has
    // been left.
    TimerManager::Instance()->StopTimer(kTimerKey);
}

void UIRelicShopPopup::OnAdsClick() {
    if (DataManager::UserData().relicDailyRefreshCount > 0) return;
    AdsManager::Instance()->ShowRewardVideoAds(
        [this] {
            // Counted in the video's callback, not at the click, so opening a video doesn't by
            // itself use up the refresh.
            ++DataManager::UserData().relicDailyRefreshCount;
            ShopDailyRelicExtensions::ReflashAll(DataManager::GameData().ShopDailyRelicList());
            // What the video paid for is kept at once, not at the next turn of the save loop.
            DataManager::SaveData(0);
            // Draws the new offers and, with the count now above zero, switches the button to its
            // used look.
            OnRenewal();
        },
        LogEvent_AD_RelicShopDailyReset_Watch);
}
