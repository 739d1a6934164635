#include "app/GameTest.h"
#include "data/state/UserData.h"

namespace {

// Once the tickets are gone, the fight button offers a video for one more: offline it refuses before any video, and a
// watched video buys the ticket that the match found then spends.
class ColosseumVideoTicketTest : public GameTest {
protected:
    void SetUp() override {
        Play(
            "start\n console UserLevel 12\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n relaunch\n"
            " start\n console UnlockFactoryLineAll 5\n wait 1\n home\n tap TabWorldMap\n"
            " until UIContentUnlockEffectPopup/ButtonEnd 5\n wait 1\n tap UIContentUnlockEffectPopup/ButtonEnd\n"
            " wait 1\n tap ButtonBattle\n until UIColosseumPopup 3\n wait 1\n tap NickNameTxt\n"
            " until UINicknamePopup 3\n wait 0.6\n tap NicknameField\n type Bramble\n tap GoSetBtn\n wait 0.6");
        User().pvpTicket = 0;
        // The lobby shows the video mark only when it renews, as it does on every opening.
        Play(
            "tap ButtonClose\n wait 1\n tap ButtonBattle\n until UIColosseumPopup 3\n wait 1\n"
            " expect-visible UIColosseumPopup/GoAD");
    }
};

TEST_F(ColosseumVideoTicketTest, OfflineTheVideoTicketRefusesAndSpendsNothing) {
    Play("fault offline\n tap MatchingBtn\n until UINotConnectPopup 3\n wait 3");
    EXPECT_EQ(User().pvpADTicket, 0);
    EXPECT_EQ(User().pvpTicket, 0);
    Play("expect-hidden UIColosseumMatchingPopup");
}

TEST_F(ColosseumVideoTicketTest, AWatchedVideoFindsAMatchOnItsTicket) {
    Play("tap MatchingBtn\n until UIColosseumMatchingPopup 15\n until UIColosseumReadyPopup 10");
    EXPECT_EQ(User().pvpADTicket, 1);
    EXPECT_EQ(User().pvpTicket, 0);
}

}  // namespace
