// Rewarded videos: a screen asks for one, and its action runs at most once, when the player has earned the reward.
#pragma once

#include <limits>

#include "core/Method.h"
#include "core/MonoSingleton.h"

class MediationAds;

class AdsManager final : public MonoSingletonWithCreateDontDestory<AdsManager> {
public:
    void Initialize();

    // A new request replaces one that is still waiting. `eventName` is the analytics event of a watched video.
    void ShowRewardVideoAds(Method::FunctionVoid onComplete, std::string_view eventName = {});
    void EndRewardVideoAds(bool isFree);

    // True as well without an ad network: a short wait then stands in for the video.
    bool IsRewardedAdReady() const;
    // The seconds since the last video was watched; hugely negative before the first.
    float GetRewardVideoCompletePastTime() const;

private:
    void CompleteAfterShortWait();
    Routine CorWaitForVideo();

    bool isInitialized = false;
    // Absent without an ad network.
    Ref<MediationAds> Ads;
    Method::FunctionVoid OnRewardVideoComplete;
    std::string rvEventName;
    double rewardVideoCompleTime = std::numeric_limits<float>::max();
    // The current request has been completed.
    bool Reward = false;
};
