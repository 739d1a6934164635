// The day's raid dice: a free roll, rolls for videos, the sure six and the end of the day's rolling.
#include "app/GameTest.h"
#include "modes/raid/dice/UIRaidDicePopup.h"
#include "modes/raid/lobby/UIRaidPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class RaidDiceTest : public GameTest {
protected:
    // Goes through the lobby instead of building the popup directly, because the tests also look
    // at the lobby's own number.
    void OpenDice() {
        Play("start\n console Stage 180\n console Stage 1\n wait 1");
        RaidLobby::Open();
        Play("wait 1\n tap ButtonRaidDice\n wait 1");
    }
    // Reopens the popup on the dice of then.
    void Reopen() { Play("key escape\n wait 0.5\n tap ButtonRaidDice\n wait 1"); }
};

TEST_F(RaidDiceTest, TheFreeRollLandsAndTheLobbyFollows) {
    OpenDice();
    Play("expect-visible FreeDice\n expect-hidden AdDice\n tap FreeDice\n wait 0.5");
    // A roll cannot be left halfway.
    Play("key escape\n wait 0.2\n expect-visible UIRaidDicePopup");
    Play("wait 3.5");
    // The result is random, so the checks follow whichever face came up. A 6 puts the count back
    // to 0, any other face leaves it at 1.
    const int dice = User().diceNumber;
    EXPECT_GE(dice, 1);
    EXPECT_LE(dice, 6);
    EXPECT_EQ(User().diceCount, dice == 6 ? 0 : 1);
    Play("expect-text CurrentDiceText " + std::to_string(dice) + "\n expect-text diceTxt " + std::to_string(dice));
}

TEST_F(RaidDiceTest, AFailedVideoRollsNothingAndTheThirdRollIsASix) {
    OpenDice();
    // Written straight into the user data, which is why the popup is reopened before its buttons
    // are checked.
    User().diceNumber = 2;
    User().diceCount = 1;
    Reopen();
    Play("expect-visible AdDice\n expect-hidden FreeDice\n fault video-fails\n tap AdDice\n wait 8");
    EXPECT_EQ(User().diceNumber, 2);
    EXPECT_EQ(User().diceCount, 1);

    // A count of 1 offered the video roll; 2 offers the sure six.
    User().diceCount = 2;
    Reopen();
    Play("fault none\n expect-visible MaxDice\n expect-hidden AdDice\n tap MaxDice\n until DisableDice 20");
    EXPECT_EQ(User().diceNumber, 6);
    // The count is 0 again, yet no free roll is offered, so the count alone does not tell whether
    // the day's rolling is over.
    EXPECT_EQ(User().diceCount, 0);
    Play("expect-hidden MaxDice\n expect-hidden FreeDice");
}

TEST_F(RaidDiceTest, ARandomFaceNeverRepeatsTheLastOne) {
    Play("start");
    for (int last = 1; last <= 6; ++last) {
        for (int draw = 0; draw < 20; ++draw) {
            // Chance is involved, so each last face gets 20 draws.
            const int face = UIRaidDicePopup::GetRandomDiceNum(last);
            EXPECT_NE(face, last);
            EXPECT_GE(face, 1);
            EXPECT_LE(face, 6);
        }
    }
}

}  // namespace
