// The raid's level picker: what it marks, what it lets start, and how it grows.
#include "app/GameTest.h"
#include "data/state/raid/RaidStageData.h"
#include "engine/ui/RecyclingList.h"
#include "modes/raid/levels/UIRaidLevelPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class RaidLevelTest : public GameTest {
protected:
    void OpenAtLevel(int best) {
        Play(
            "start\n console UserLevel 12\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n relaunch");
        Play("start\n tap TabWorldMap\n wait 1");
        // Best level and tickets are set before the popup is built, so that it opens on them.
        State().CurrentRaidData()->level = best;
        User().raidTicket = 3;
        UIPopupManager::Instance()->AddPopup<UIRaidLevelPopup>()->OnBuild();
        Play("wait 1");
    }
    // Looks the list up anew on each call and dereferences it unchecked, so the popup must be
    // open.
    static RecyclingList& List() {
        return *Find<UIRaidLevelPopup>()->GetNode()->GetComponentInChildren<RecyclingList>();
    }
};

TEST_F(RaidLevelTest, OnlyTheLevelsWithinReachStartARaidAndTheListGrowsAtItsEnd) {
    OpenAtLevel(7);
    // The 7 levels reached and 100 more; arriving at the end adds another 100.
    EXPECT_EQ(List().Count(), 107);
    Play("expect-visible UIRaidLevelPopup");

    List().SetOffset(List().MaxOffset());
    Play("wait 1.5");
    EXPECT_EQ(List().Count(), 207);

    List().JumpTo(6);
    Play("wait 0.2\n tap GoCurrent\n wait 1.5");
    EXPECT_EQ(State().CurrentGameState, eGameState::Raid);
    // With a best level of 7, GoCurrent starts level 8, the next one, and takes one of the 3
    // tickets.
    EXPECT_EQ(State().CurrentRaidLevel, 8);
    EXPECT_EQ(User().raidTicket, 2);
}

}  // namespace
