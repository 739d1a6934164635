/*
 * Sells boss challenge tickets in three ways: for a video, for jewels, or through a bundle that
 * also raises the ticket limit. The first two have a daily limit and meet in GrantTicket, which
 * pays, counts, redraws, saves and tells the lobby. OnRenewal derives the whole display from the
 * user's counts, and sets the two flags that the click handlers test. When the videos are used up,
 * their label becomes a countdown to the next day, after which the shop renews itself.
 */
#include "modes/bosschallenge/tickets/UIBossChallengeBuyTicketPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/RoutineUtil.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/BundleGains.h"
#include "shop/packages/PackageGrant.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIBossChallengeBuyTicketPopup);

using namespace TableKeys;

namespace {

// With the bundle on offer the two ways to a ticket move up to make room for it below.
constexpr Vec2 kMainAlone{0, 0};
constexpr Vec2 kMainOverBundle{0, 214};
// Only the picture changes when a daily limit is reached. The button still takes clicks and
// answers them with a toast.
constexpr std::string_view kAdsOn = "ui_41";
constexpr std::string_view kAdsOff = "ui_37";
constexpr std::string_view kBuyOn = "ui_8";
constexpr std::string_view kBuyOff = "ui_93";
constexpr int kCountdownFrames = 10;
// The wait between the end of the countdown and the check for the new day, in frames.
constexpr int kFramesAfterMidnight = 2;
// Used for both the grant and the reveal, so the player sees exactly what was added.
const RewardData kOneTicket{eRewardType::BossChallengeTicket, 1};

// The label and the charge both read this, so the price shown is the price taken.
int Price() {
    return DataManager::GetDefineInt(Define_BOSSCHALLENGE_BOSSTICKET_DAY_BUY_PRICE);
}

void Toast(std::string_view key) {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(key))->OnBuild();
}

// May be null when there is no such package; both users test it before reading.
std::shared_ptr<ShopBossChallengeTicketPackageData> Bundle() {
    return DataManager::GameData().ShopBossChallengeTicketPackageData();
}

// The lobby answers by redrawing its ticket display.
void TellTheLobby() {
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnBossChallengeTicketPurchase));
}

}  // namespace

void UIBossChallengeBuyTicketPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextAdsRewardCount", TextAdsRewardCount);
    bind.Field("TextBuyRewardCount", TextBuyRewardCount);
    bind.Field("TextBuyPrice", TextBuyPrice);
    bind.Field("ImageAdsButton", ImageAdsButton);
    bind.Field("ImageBuyButton", ImageBuyButton);
    bind.Field("GoMainFrame", GoMainFrame);
    bind.Field("GoInappFrame", GoInappFrame);
    bind.Field("BundleGains", BundleGains);
    bind.Action("OnRewardAdsClick", &UIBossChallengeBuyTicketPopup::OnRewardAdsClick);
    bind.Action("OnRewardBuyClick", &UIBossChallengeBuyTicketPopup::OnRewardBuyClick);
    bind.Action("OnPurchaseBundleClick", &UIBossChallengeBuyTicketPopup::OnPurchaseBundleClick);
}

void UIBossChallengeBuyTicketPopup::OnRenewal() {
    const UserData& user = DataManager::UserData();
    const int adsMost = DataManager::GetDefineInt(Define_BOSSCHALLENGE_BOSSTICKET_DAY_ADS_REWARD_MAX);
    const int buyMost = DataManager::GetDefineInt(Define_BOSSCHALLENGE_BOSSTICKET_DAY_BUY_REWARD_MAX);
    // Limit minus today's count: with a limit of 3 and 1 already watched, the label says 2 of 3.
    const int adsLeft = adsMost - user.bossChallengeTicketAdsCount;
    const int buyLeft = buyMost - user.bossChallengeTicketBuyCount;
    TextAdsRewardCount->SetText(Format(LocalizeManager::Localize(Localize_BossChallenge13), adsLeft, adsMost));
    TextBuyRewardCount->SetText(Format(LocalizeManager::Localize(Localize_BossChallenge12), buyLeft, buyMost));
    TextBuyPrice->SetText(std::to_string(Price()));

    isRewardAds = adsLeft > 0;
    isRewardBuy = buyLeft > 0;
    ImageAdsButton->SetSprite(isRewardAds ? kAdsOn : kAdsOff);
    ImageBuyButton->SetSprite(isRewardBuy ? kBuyOn : kBuyOff);

    // Stopped on every renewal, since a countdown left running would write over the count just set
    // above.
    TimerManager::Instance()->StopTimer(kAdsTimerKey);
    if (isRewardAds) {
        LogManager::SetEvent(LogData::Create(LogEvent_AD_BossTicket_Impression));
    } else {
        // Replaces the videos' label alone; the jewel offer keeps showing its count, even at zero.
        StartMidnightCountdown();
    }
    ShowBundle(!DataManager::GameData().HasReward(eRewardType::BonusBossChallengeTicketMax));
}

void UIBossChallengeBuyTicketPopup::StartMidnightCountdown() {
    // The span is taken once, and the ticks subtract the elapsed time from it: 3725 s less 5 s
    // leaves 3720 s, shown as 01:02:00.
    const double span = GameData_User_Extensions::GetRemainDayTime(DataManager::UserData()).TotalSeconds();
    TimerManager::Instance()
        ->SetTimerRealtime(kAdsTimerKey, UtilTime::Now(), span, kCountdownFrames)
        ->AddEvent([this, span](double elapsed) {
            // The last tick may overshoot the span; the floor at zero keeps negative times off the
            // label. The handler holds a plain this, so the timer must be stopped when the popup
            // leaves.
            const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0, span - elapsed));
            TextAdsRewardCount->SetText(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
        })
        ->AddComplete([self = Ref(this)] {
            // The day's reset may run a moment behind this clock: run it first, so that the counts are today's.
            RoutineUtil::WaitFrame(
                [self] {
                    // Frames have passed since the timer ended, so the popup may be gone or hidden
                    // by now.
                    if (!self || !self->GetNode()->ActiveInHierarchy()) return;
                    if (GameManager::IsValid()) GameManager::Instance()->CheckRemainDay();
                    // Either brings the videos back with the new day's count or, if none are left,
                    // starts the next countdown.
                    self->OnRenewal();
                },
                kFramesAfterMidnight);
        })
        ->OnBuild();
}

void UIBossChallengeBuyTicketPopup::ShowBundle(bool isOnOffer) {
    // Positioned in both directions, because buying the bundle takes the offer away while the shop
    // is open.
    GoMainFrame->SetAnchoredPosition(isOnOffer ? kMainOverBundle : kMainAlone);
    GoInappFrame->SetActive(isOnOffer);
    const auto bundle = Bundle();
    if (!isOnOffer || !bundle) return;
    BundleGains::Show(BundleGains, ShopPackageDataExtensions::GetRewardDatas(*bundle),
                      eRewardType::BonusBossChallengeTicketMax);
}

void UIBossChallengeBuyTicketPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The countdown belongs to the open shop; it must not go on writing to the label after this.
    TimerManager::Instance()->StopTimer(kAdsTimerKey);
}

void UIBossChallengeBuyTicketPopup::OnRewardAdsClick() {
    if (!isRewardAds) return Toast(Localize_BossChallenge14);
    // The reward comes later, in a callback, so it holds a Ref and tests it instead of keeping a
    // plain pointer.
    AdsManager::Instance()->ShowRewardVideoAds(
        [self = Ref(this)] {
            if (self) self->GrantTicket(DataManager::UserData().bossChallengeTicketAdsCount);
        },
        LogEvent_AD_BossTicket_Watch);
}

void UIBossChallengeBuyTicketPopup::OnRewardBuyClick() {
    // The daily limit is tested before the price, so a player short of both is told about the
    // limit.
    if (!isRewardBuy) return Toast(Localize_BossChallenge14);
    UserData& user = DataManager::UserData();
    const int price = Price();
    if (user.jewel < price) return Toast(Localize_ToastMassage05);
    // Jewels equal to the price are enough. The payment is not saved here: GrantTicket saves it
    // together with the ticket and the count.
    user.jewel -= price;
    UIManager::Instance()->OnRenewalGoods();
    GrantTicket(user.bossChallengeTicketBuyCount);
}

// The count comes by reference, so the user's own field is raised; the caller's choice of field
// decides which daily limit is used up.
void UIBossChallengeBuyTicketPopup::GrantTicket(int& dayCount) {
    DataManager::GameData().AddReward(kOneTicket);
    // Raised before OnRenewal, which computes what is left from it and may turn the button off.
    Increase(dayCount);
    OnRenewal();
    DataManager::SaveData(0);
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({kOneTicket})->OnBuild();
    TellTheLobby();
}

void UIBossChallengeBuyTicketPopup::OnPurchaseBundleClick() {
    const auto bundle = Bundle();
    if (!bundle) return;
    const std::vector<RewardData> rewards = ShopPackageDataExtensions::GetRewardDatas(*bundle);
    // The rewards are copied into the callback, which may run after this function, and even the
    // popup, has ended. The goods, the lobby and the log are served in any case; only the reveal
    // needs the shop.
    PackageGrant::BuyThen(bundle, DataManager::GetTableShopData(bundle->Key), rewards, [self = Ref(this), rewards] {
        UIManager::Instance()->OnRenewalGoods();
        TellTheLobby();
        LogManager::SetEvent(LogData::Create(LogEvent_Purchase_IAP_BossTicket));
        if (self) self->ShowBundleTaken(rewards);
    });
}

void UIBossChallengeBuyTicketPopup::ShowBundleTaken(const std::vector<RewardData>& rewards) {
    // Renewed at once, not when the reveal ends: the back key skips the reveal and leaves the shop open.
    OnRenewal();
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData(rewards)
        ->OnComplete([self = Ref(this)] {
            // The reveal lies over the shop and may outlast it, hence the test. When both are
            // there, the end of the reveal closes the shop too.
            if (self) self->ClosePopup();
        })
        ->OnBuild();
}
