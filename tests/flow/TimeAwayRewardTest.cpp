// The time-away gold is owed from the moment the return is counted: whichever way its popup leaves, and whenever the
// game is killed, it is paid exactly once.
#include "app/GameTest.h"
#include "core/time/UtilTime.h"
#include "flow/offline/UIOfflineRewardPopup.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class TimeAwayRewardTest : public GameTest {
protected:
    // Away from the world's screen the battle's gold does not fly, so only the popup changes the gold.
    void SetUp() override {
        Play("start");
        GameStateManager::Instance()->OnChangeState(eGameState::Skill);
        Play("console ClearGold");
    }

    // Comes back after two hours to the popup, and gives the gold it owes. The monster that the return fells has
    // paid its own gold by then.
    Infinite ReturnToThePopup() {
        Play("away 7200\n until GoButtonOk\n wait 2");
        EXPECT_EQ(User().offlineRewardDue.size(), 1u);
        return User().offlineRewardDue.back();
    }

    // Ends the game as the system does, without a word, or as the player does; then starts it again.
    void Kill() { Launch("kill"); }
    void QuitAndComeBack() { Launch("relaunch"); }
    void Launch(const std::string& ending) {
        Play(ending + "\n start");
        GameStateManager::Instance()->OnChangeState(eGameState::Skill);
    }
};

TEST_F(TimeAwayRewardTest, EveryWayThePopupLeavesPaysOnce) {
    const struct {
        const char* what;
        std::function<void()> leave;
        int times;
    } ways[] = {
        {"collected", [this] { Play("tap GoButtonOk\n wait 2"); }, 1},
        {"doubled by a video", [this] { Play("tap GoButtonAds\n wait 8"); }, 2},
        {"swept away by another screen",
         [this] {
             UIPopupManager::Instance()->SetPopup<UIAlertPopup>()->OnBuild();
             Play("wait 1\n key escape");
         },
         1},
        {"quit", [this] { QuitAndComeBack(); }, 1},
        {"killed once it was saved",
         [this] {
             Play("wait 6");
             Kill();
         },
         1},
    };
    int returns = 0;
    for (const auto& [what, leave, times] : ways) {
        SCOPED_TRACE(what);
        const Infinite owed = ReturnToThePopup();
        ASSERT_GT(owed, 0);
        const Infinite before = User().gold_inf;
        leave();
        EXPECT_FALSE(UIPopupManager::Instance()->IsPopup<UIOfflineRewardPopup>());
        EXPECT_EQ(User().gold_inf, before + owed * times);
        EXPECT_THAT(User().offlineRewardDue, testing::IsEmpty());
        EXPECT_EQ(User().offlineRewardCount, ++returns);
        // Nothing more at the next start.
        Play("wait 6");
        Kill();
        EXPECT_EQ(User().gold_inf, before + owed * times);
        GameStateManager::Instance()->OnChangeState(eGameState::Skill);
    }
}

TEST_F(TimeAwayRewardTest, AKillBeforeTheNextSaveLeavesTheReturnToBeCountedAgain) {
    Play("wait 6");
    const Infinite owed = ReturnToThePopup();
    const Infinite saved = User().gold_inf;
    Kill();
    // The save still holds the old stamp, so the start counts the same return again and owes it anew.
    Play("until GoButtonOk\n wait 2");
    ASSERT_EQ(User().offlineRewardDue.size(), 1u);
    EXPECT_EQ(User().offlineRewardDue.back(), owed);
    const Infinite before = User().gold_inf;
    Play("tap GoButtonOk\n wait 2");
    EXPECT_EQ(User().gold_inf, before + owed);
    EXPECT_LE(before, saved);
}

}  // namespace
