#include "flow/services/ads/AdsManager.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Time.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/OutsideServices.h"
#include "flow/services/ads/MediationAds.h"
#include "flow/services/analytics/LogManager.h"
#include "ui/framework/overlays/UILoading.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"

namespace {

constexpr std::string_view kWaitTag = "WaitForVideo";
constexpr float kStandInSeconds = 1;
constexpr int kPolls = 5;
constexpr float kPollSeconds = 1;
// One second longer than the five one-second polls, so the overlay covers the entire wait.
constexpr float kWaitOverlaySeconds = 6;

void Log(std::string_view eventName) {
    LogManager::SetEvent(LogData::Create(eventName));
}

}  // namespace

void AdsManager::Initialize() {
    // Set before the network check: without a network, this flag alone makes IsRewardedAdReady
    // true.
    isInitialized = true;
    IAdNetwork* network = OutsideServices::Current().adNetwork.get();
    if (!network) return;
    network->SetPrivacy(/*hasConsent=*/true, /*doNotSell=*/false);
    if (!Ads) Ads = GetNode()->AddChild("MediationAds")->AddComponent<MediationAds>(*network);
    Ads->Initialize();
}

bool AdsManager::IsRewardedAdReady() const {
    return isInitialized && (!Ads || Ads->IsReadyRV());
}

float AdsManager::GetRewardVideoCompletePastTime() const {
    return static_cast<float>(Time::Now() - rewardVideoCompleTime);
}

void AdsManager::ShowRewardVideoAds(Method::FunctionVoid onComplete, std::string_view eventName) {
    KillRoutines(kWaitTag);
    OnRewardVideoComplete = std::move(onComplete);
    rvEventName = eventName;
    // Reopens EndRewardVideoAds for this request; while it is true, a completion is ignored.
    Reward = false;

    if (DataManager::GameData().IsFreeAds(eRewardAdsType::All)) return EndRewardVideoAds(true);
    if (GlobalData::IsTestMode() && !IsRewardedAdReady()) return CompleteAfterShortWait();

    Log(TableKeys::LogEvent_AD_ALL_Try);
    if (!IsRewardedAdReady()) {
        Run(CorWaitForVideo(), kWaitTag);
    } else if (!Ads) {
        CompleteAfterShortWait();
    } else {
        Ads->ShowRV();
        SoundManager::SetSoundMute(true);
    }
}

void AdsManager::CompleteAfterShortWait() {
    UIManager::Instance()->Loading->ShowDisplay(kStandInSeconds, [this] { EndRewardVideoAds(false); });
}

Routine AdsManager::CorWaitForVideo() {
    UIManager::Instance()->Loading->ShowDisplay(kWaitOverlaySeconds);
    for (int poll = 0; poll < kPolls; ++poll) {
        co_await Seconds(kPollSeconds);
        if (Ads && Ads->IsReadyRV()) {
            Ads->ShowRV();
            co_return;
        }
    }
    // Giving up drops the action, so a video that loads later cannot run it. The player has to ask
    // again.
    OnRewardVideoComplete = {};
    rvEventName.clear();
    Log(TableKeys::LogEvent_AD_ALL_Fail);
    UIManager::Instance()->Loading->Hide();
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassageRV1))->OnBuild();
}

void AdsManager::EndRewardVideoAds(bool isFree) {
    // Taken before the action runs, which may well make the next request.
    if (std::exchange(Reward, true)) return;
    // Copied because the action may call ShowRewardVideoAds, which overwrites rvEventName before
    // the log line below is reached.
    const std::string eventName = rvEventName;
    if (const auto onComplete = std::exchange(OnRewardVideoComplete, {})) onComplete();

    GameData& gameData = DataManager::GameData();
    GameData_User_Extensions::AddRVWatch(gameData.userData);
    gameData.OnEventQuest(eQuestTimingType::Ads, 0, 0, 1, 1);
    if (GameData_User_Extensions::IsAdsReward(gameData.userData)) {
        NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldAdsReward, eNoticeIconType::WorldTab});
    }

    // A free completion counts towards the quest and the watch reward like a real one, but leaves
    // the last-watched time alone and logs its own event instead of the caller's.
    if (isFree) return Log(TableKeys::LogEvent_NOADS_ALL_Watch);
    rewardVideoCompleTime = Time::Now();
    Log(eventName);
    Log(TableKeys::LogEvent_AD_ALL_Watch);
}
