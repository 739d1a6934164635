/*
 * Turns the events of the ad network into one steady cycle: load, show, close, load again. The
 * reward and the closing arrive as separate events, so checkWatched carries the first over to
 * CorEnd, which starts on the second and calls AdsManager only if the flag is set. A failed load
 * is tried again after three seconds, for as long as loads keep failing.
 */
#include "flow/services/ads/MediationAds.h"

#include "core/Util.h"
#include "engine/base/Time.h"
#include "engine/routines/Routines.h"
#include "flow/SoundManager.h"
#include "flow/services/OutsideServices.h"
#include "flow/services/Settings.h"
#include "flow/services/ads/AdsManager.h"
#include "ui/framework/overlays/UILoading.h"
#include "ui/screens/main/UIManager.h"

namespace {

constexpr std::string_view kLoadTag = "CorLoaded";
constexpr float kRetrySeconds = 3;
constexpr float kShowOverlaySeconds = 15;
// Covers the longest way through CorEnd: 3 s for a late reward plus 0.2 s of lingering.
constexpr float kEndOverlaySeconds = 5;
// Some networks report the reward only after the video has closed.
constexpr float kLateRewardSeconds = 3;
constexpr float kLingerSeconds = 0.2f;

UILoading& Overlay() {
    return *UIManager::Instance()->Loading;
}

}  // namespace

void MediationAds::Initialize() {
    if (isInits) return;
    rv_id_00 = Settings::Get("AdUnitId");
    network.Start(Settings::Get("AdSdkKey"), [this] {
        // Registered before the first Load, because a network may report a failure from inside
        // that call, and the retry depends on hearing it.
        network.onEvent.Add({this, &MediationAds::OnAdEvent});
        Load();
        isInits = true;
    });
}

bool MediationAds::IsReadyRV() const {
    return network.IsReady(rv_id_00);
}

void MediationAds::ShowRV() {
    if (!IsReadyRV()) return;
    checkWatched = false;
    Rerun(CorShowAds(), "CorShowAdsKey");
}

void MediationAds::OnAdEvent(eAdEvent event) {
    switch (event) {
        case eAdEvent::LoadFailed:
            // The first load is asked for at the title, and its retry must outlive the prologue, which ends by
            // stopping every routine.
            KillRoutines(kLoadTag);
            Routines::Run(CorLoadLater(), {.owner = GetNode(), .tag = kLoadTag, .survivesKillAll = true});
            break;
        case eAdEvent::RewardReceived: checkWatched = true; break;
        case eAdEvent::FailedToDisplay:
            Load();
            SoundManager::UpdateSoundMute();
            Overlay().Hide();
            break;
        case eAdEvent::Hidden:
            Load();
            Rerun(CorEnd(), "CorEndKey");
            break;
        default: break;
    }
}

void MediationAds::Load() {
    // Cancels a waiting retry, so a load asked for after a video closes is not followed by a
    // second one.
    KillRoutines(kLoadTag);
    network.Load(rv_id_00);
}

Routine MediationAds::CorLoadLater() {
    co_await Seconds(kRetrySeconds);
    Load();
}

Routine MediationAds::CorShowAds() {
    Overlay().ShowDisplay(kShowOverlaySeconds);
    co_await NextFrame();
    network.Show(rv_id_00);
}

Routine MediationAds::CorEnd() {
    Overlay().ShowDisplay(kEndOverlaySeconds);
    const double start = Time::Now();
    while (!checkWatched && !Util::IsPassTime(start, kLateRewardSeconds)) co_await NextFrame();
    // Clearing the flag while reading it keeps one reward from being passed on twice. A video
    // closed early leaves it false and ends here without a reward.
    if (std::exchange(checkWatched, false)) AdsManager::Instance()->EndRewardVideoAds(false);
    SoundManager::UpdateSoundMute();
    co_await Seconds(kLingerSeconds);
    Overlay().Hide();
}
