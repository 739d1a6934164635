/*
 * Asks AdsManager for reward videos and checks that a request ends with the right number of
 * rewards and with sound and input given back. Faults, an early close, a missing network and the
 * right to skip lead it down its other paths. The tests count callbacks in the fixture and compare
 * them with the user's own watch count and, in places, with the events that were sent.
 */
#include "Journal.h"
#include "TableKeys/Define.h"
#include "app/GameTest.h"
#include "flow/SoundManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/ads/UIAdsRewardPopup.h"
#include "ui/framework/overlays/UILoading.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

using testing::ElementsAre;

namespace {

// What the videos sent, without the impressions of the buttons that offer them.
std::vector<std::string> Watches() {
    std::vector<std::string> names = SentNames("AD_");
    std::erase_if(names, [](const std::string& name) { return name.ends_with("_Impression"); });
    return names;
}

class VideoTest : public GameTest {
protected:
    void Request() {
        AdsManager::Instance()->ShowRewardVideoAds([this] { ++rewards; }, "AD_Booster_Watch");
    }

    // Holds only for tests in which the fixture's callback is the sole one to be paid, since the
    // callbacks and the user's watch count are compared with the same number.
    void ExpectOver(int expectedRewards) {
        EXPECT_EQ(rewards, expectedRewards);
        EXPECT_EQ(User().accrueRVWatchCount, expectedRewards);
        EXPECT_FALSE(SoundManager::IsBGMMute() || SoundManager::IsSoundEffectMute());
        EXPECT_FALSE(UIManager::Instance()->Loading->IsDisplay());
    }

    int rewards = 0;
};

TEST_F(VideoTest, AWatchedVideoIsSilentAndRewardsOnce) {
    Play("start");
    Request();
    Play("wait 1\n expect-visible StandInVideo");
    EXPECT_TRUE(SoundManager::IsBGMMute() && SoundManager::IsSoundEffectMute());
    // Negative as long as no video has been completed.
    EXPECT_LT(AdsManager::Instance()->GetRewardVideoCompletePastTime(), 0);
    Play("wait 3");
    // A late second end, reporting no success, must neither take the reward back nor add one.
    AdsManager::Instance()->EndRewardVideoAds(false);
    ExpectOver(1);
    // About 4 seconds have passed since the request and the video takes about 3 of them, so it
    // ended about 1 second ago.
    EXPECT_NEAR(AdsManager::Instance()->GetRewardVideoCompletePastTime(), 1, 0.2);
    EXPECT_THAT(Watches(), ElementsAre("AD_ALL_Try", "AD_Booster_Watch", "AD_ALL_Watch"));
}

TEST_F(VideoTest, OneClosedEarlyGrantsNothing) {
    Play("start");
    Request();
    // The waits add up to more than a whole video, so a reward that was merely late would be
    // noticed.
    Play("wait 1\n tap StandInVideo/ButtonClose\n wait 3.4");
    ExpectOver(0);
}

TEST_F(VideoTest, OneThatFailsToShowGivesSoundAndInputBackAtOnce) {
    Play("start\n fault video-fails");
    Request();
    Play("wait 0.1");
    ExpectOver(0);
}

TEST_F(VideoTest, OneThatNeverGetsReadyIsDroppedWithAToast) {
    Play("start\n fault video-never-ready");
    Request();
    // The fault is lifted only after the toast, and the last 5 seconds show that the dropped
    // request does not come back.
    Play("wait 5.2\n expect-visible UIToastText\n fault none\n wait 5");
    ExpectOver(0);
    EXPECT_THAT(SentNames("AD_ALL"), ElementsAre("AD_ALL_Try", "AD_ALL_Fail"));
}

TEST_F(VideoTest, ALateOneIsShownUnmutedForTheLatestRequest) {
    options.application.flags = {"Fault=video-never-ready"};
    Play("start");
    // The second request takes this one's place, so its callback must not run even though a video
    // is shown in the end.
    AdsManager::Instance()->ShowRewardVideoAds([] { ADD_FAILURE() << "a replaced request was rewarded"; });
    Play("wait 0.5");
    Request();
    Play("fault none\n until StandInVideo 5");
    EXPECT_FALSE(SoundManager::IsBGMMute());
    Play("wait 3.5");
    ExpectOver(1);
}

TEST_F(VideoTest, TheRightToSkipRewardsAtOnceAndStillCounts) {
    Play("start");
    User().skipAdsAll = true;
    Request();
    ExpectOver(1);
    // No video was shown, so the time since the last one stays negative although the watch was
    // counted.
    EXPECT_LT(AdsManager::Instance()->GetRewardVideoCompletePastTime(), 0);
    EXPECT_THAT(SentNames("NOADS"), ElementsAre("NOADS_ALL_Watch"));
}

TEST_F(VideoTest, WithoutANetworkASecondsWaitStandsIn) {
    Game();
    // Must come after the game has been created and before it starts.
    OutsideServices::Current().adNetwork.reset();
    Play("start");
    Request();
    Play("wait 0.9");
    EXPECT_EQ(rewards, 0);
    Play("wait 0.2");
    ExpectOver(1);
}

TEST_F(VideoTest, ARewardMayAskForTheNextVideo) {
    Play("start");
    // Asks again from inside the callback, when the first video is only just ending. The outer
    // callback counts nothing, so the 1 comes from the second video.
    AdsManager::Instance()->ShowRewardVideoAds([this] { Request(); });
    Play("wait 8");
    EXPECT_EQ(rewards, 1);
}

TEST_F(VideoTest, TheDailyPopupPaysWhenFullAndRestsUntilMidnight) {
    Play("start");
    const auto open = [&] {
        UIPopupManager::Instance()->SetPopup<UIAdsRewardPopup>()->OnOkCallback([this] { ++rewards; })->OnBuild();
        Play("wait 0.4");
    };
    // One short of the full count, so the first tap must pay nothing and the count decides the
    // second.
    User().rvWatchCount = DataManager::GetDefineInt(TableKeys::Define_RVREWARD_WATCHCOUNT) - 1;
    open();
    Play("tap ButtonReward");
    EXPECT_EQ(rewards, 0);
    ++User().rvWatchCount;
    open();
    Play("tap ButtonReward\n wait 0.2\n expect-visible UIParticleSprite");
    EXPECT_EQ(rewards, 1);

    User().rvRewardCount = DataManager::GetDefineInt(TableKeys::Define_RVREWARD_MAXCOUNT);
    open();
    // With the day's rewards used up the popup shows its cool-down. Fifteen hours later a new day
    // has begun and the open popup is back at round 1.
    Play("expect-visible ButtonCoolTime\n console AddTimeHour 15\n wait 0.5\n expect-text TextRound Reward 1");
}

}  // namespace
