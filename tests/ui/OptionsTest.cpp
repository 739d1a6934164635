/*
 * Works through the option popup and the review prompt by taps, and checks the sound switches, the
 * cloud button, the bonus cards and the pages that open outside the game. The tests steer the
 * device directly: they cut its connection, write its settings file, move its clock and read the
 * list of addresses it was asked to open. SetAddresses restarts the game, so it has to come before
 * any popup is opened.
 */
#include "UiTest.h"
#include "engine/platform/Files.h"
#include "flow/SoundManager.h"
#include "shop/UIPackageCard.h"
#include "ui/screens/UIItemRequestReview.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class OptionsTest : public UiTest {
protected:
    void SetAddresses() {
        Files::Current().Write(Game().GetDevice().dataFolder / "settings.ini",
                               "StoreUrl=https://example.org/store\nFeedbackMail=works@example.org");
        // The new settings take effect with the relaunch, which leaves the game to be started
        // again.
        Play("relaunch\n start\n wait 1");
    }
    std::vector<std::string>& Opened() { return Game().GetDevice().openedUrls; }
};

TEST_F(OptionsTest, TheSwitchesMuteAtOnce) {
    Play("tap ButtonOption\n wait 0.4\n tap SwitchMusic");
    EXPECT_TRUE(SoundManager::IsBGMMute() && !SoundManager::IsSoundEffectMute());
    // The first tap is undone here, so each switch is seen to act on its own sound alone.
    Play("tap SwitchMusic\n tap SwitchSound");
    EXPECT_TRUE(!SoundManager::IsBGMMute() && SoundManager::IsSoundEffectMute());
}

TEST_F(OptionsTest, OfflineTheCloudOnlyComplains) {
    Game().GetDevice().online = false;
    Play("tap ButtonOption\n wait 0.4\n tap ButtonCloudSave\n wait 0.5\n expect-hidden UILoading");
    Play("expect-text UIToastText No network connection.");
    // The option popup is the only one left; the complaint is a toast and does not count as a
    // popup.
    EXPECT_EQ(Popups().GetPopupCount(), 1);
}

TEST_F(OptionsTest, EachOwnedBonusHasOneCardAndSkippingAllVideosVoidsTheDayPass) {
    for (const eRewardType type : {eRewardType::SkipAdsDayPass, eRewardType::SkipAdsAll, eRewardType::HeroPass}) {
        State().AddReward({type, 3, ""});
    }
    // The popup is opened twice, because a second opening must not add the same cards again.
    Play("tap ButtonOption\n wait 0.4\n key escape\n tap ButtonOption\n wait 0.4\n expect-visible UIPackageCard[2]");
    EXPECT_FALSE(State().HasReward(eRewardType::SkipAdsDayPass));
    // Three bonuses were given, but skipping all videos removed the day pass, which leaves two
    // cards.
    EXPECT_EQ(At("UIOptionPopup")->GetComponentsInChildren<UIPackageCard>().size(), 2);
}

TEST_F(OptionsTest, OnlyPagesThatExistAreOffered) {
    EXPECT_FALSE(UIItemRequestReview::IsRequestReviewPassible());
    SetAddresses();
    EXPECT_TRUE(UIItemRequestReview::IsRequestReviewPassible());
    // The settings name no page for videos, so that button stays away while the one for rating
    // works.
    Play("tap ButtonOption\n wait 0.4\n expect-hidden ButtonVideos\n tap ButtonRate");
    EXPECT_THAT(Opened(), ElementsAre("https://example.org/store"));
}

TEST_F(OptionsTest, EachAnswerToTheReviewPromptSetsWhenToAskAgain) {
    constexpr double kDay = 24 * 60 * 60;
    const struct {
        std::string mood, answer;
        int days;
    } cases[] = {{"ButtonEnjoy", "ButtonRate", 180},
                 {"ButtonEnjoy", "ButtonLater", 1},
                 {"ButtonEnjoy", "ButtonNoRating", 7},
                 {"ButtonNotReally", "ButtonFeedback", 5},
                 {"ButtonNotReally", "ButtonNoFeedback", 14}};
    SetAddresses();
    for (const auto& [mood, answer, days] : cases) {
        Popups().SetPopup<UIItemRequestReview>()->OnBuild();
        // The back key must not dismiss the prompt, or the taps after it would find nothing.
        Play("wait 0.4\n key escape\n tap " + mood + "\n tap " + answer + "\n tap UIItemRequestReview/ButtonOk");
        Play("expect-hidden UIItemRequestReview");
        // Only the device's calendar moves: the game's clock does not count.
        Game().GetDevice().startUnixSeconds += static_cast<std::int64_t>(days * kDay) - 60;
        EXPECT_FALSE(UIItemRequestReview::IsRequestReviewPassible()) << answer;
        Game().GetDevice().startUnixSeconds += 60;
        EXPECT_TRUE(UIItemRequestReview::IsRequestReviewPassible()) << answer;
    }
    // Of the five answers only rating and feedback open a page, once each and in the order of the
    // cases.
    EXPECT_THAT(Opened(), ElementsAre("https://example.org/store", StartsWith("mailto:works@example.org")));
}

}  // namespace
