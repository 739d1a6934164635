/*
 * Checks the popup of a single relic: what a level costs, when it is refused, what happens at the
 * last level, and how the arrows move between relics. Each test sets levels, pieces and runes in
 * the game's data, opens the popup on a relic and compares the texts with the data after each tap.
 * The popup is closed and opened again where it has to show values that were changed behind it.
 */
#include "app/GameTest.h"
#include "data/state/UserData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/save/SaveFile.h"
#include "engine/ui/Image.h"
#include "progression/relics/board/UIRelicInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// The hourglass: up to level 30; level L costs 3 + 2 (L - 1) pieces, at most 60, and 20 + 10 (L - 1) runes.
class RelicInfoTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static RelicData& Relic(int num) { return *State().GetRelic(num); }

    void Open(int num) {
        UIPopupManager::Instance()->AddPopup<UIRelicInfoPopup>()->SetData(State().GetRelic(num))->OnBuild();
        Play("wait 0.5");
    }

    // Searched for in the current scene at each call, so the popup must be open.
    static const Image& Bar() { return *Scene::Current().Root()->Find("ImageAmount")->GetComponent<Image>(); }
};

TEST_F(RelicInfoTest, ALevelTakesPiecesAndRunesUpToTheMaximumAndSaysSoWhenShort) {
    RelicData& hourglass = Relic(5);
    hourglass.level = 1;
    // One piece short of the 3 needed, with more than enough runes: the tap must take neither.
    hourglass.count = 2;
    User().rune = 100;
    Open(5);
    Play("expect-text TextLevel LV.1\n expect-text TextAmount 2 / 3\n expect-hidden GoLevelUpArrow");
    Play("expect-text TextLevelUpRuneCost 20\n tap GoLevelUpButton\n wait 0.1\n expect-visible UIToastText");
    EXPECT_EQ(hourglass.level, 1);
    EXPECT_EQ(User().rune, 100);

    hourglass.count = 3;
    // Saves everything first, so the 80 runes read from the file further down can only come from a
    // save made by the level-up itself.
    DataManager::SaveData(0);
    Play("tap ButtonClose\n wait 0.5");
    Open(5);
    Play("expect-visible GoLevelUpArrow\n tap GoLevelUpButton\n wait 0.3\n expect-text TextLevel LV.2");
    // Level 1 took 3 pieces and 20 runes, leaving 0 and 80. Level 2 asks for 3 + 2 = 5 pieces and
    // 20 + 10 = 30 runes.
    Play("expect-text TextAmount 0 / 5\n expect-text TextLevelUpRuneCost 30");
    EXPECT_EQ(User().rune, 80);
    const UserData saved = SaveFile::Current().Load();
    EXPECT_EQ(saved.rune, 80);

    // Pieces without the runes are no better.
    hourglass.count = 5;
    // One rune short of 30, with all 5 pieces there.
    User().rune = 29;
    Play("tap GoLevelUpButton\n wait 0.1");
    EXPECT_EQ(hourglass.level, 2);
    EXPECT_EQ(hourglass.count, 5);

    // The last level: the bar fills up in cyan and the button gives way.
    hourglass.level = 29;
    hourglass.count = 70;
    User().rune = 300;
    Play("tap ButtonClose\n wait 0.5");
    Open(5);
    // Level 29 costs 3 + 2 x 28 = 59 pieces and 20 + 10 x 28 = 300 runes, so 11 pieces and no
    // runes remain.
    Play("expect-text TextAmount 70 / 59\n tap GoLevelUpButton\n wait 0.3");
    EXPECT_EQ(hourglass.level, 30);
    EXPECT_EQ(hourglass.count, 11);
    EXPECT_EQ(User().rune, 0);
    Play(
        "expect-text TextAmount MAX\n expect-visible GoMaxUpButton\n expect-hidden GoLevelUpButton\n tap "
        "GoMaxUpButton");
    // The bar is full because the level is the last, not because of the 11 pieces left; tapping
    // the other button changes nothing.
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 1);
    EXPECT_EQ(hourglass.level, 30);
}

TEST_F(RelicInfoTest, TheArrowsStepThroughOwnedRelicsAndTheStarShowsWhatItAdds) {
    Relic(2).level = 3;
    Relic(6).level = 1;
    Open(2);
    // Only 2 and 6 are owned, so the first step right skips 3 to 5, and the second goes round the
    // end back to 2.
    Play("tap ButtonRight\n expect-text TextOptionName Heroes dodge attacks, up to 30%.\n tap ButtonRight");
    Play("expect-text TextLevel LV.3\n tap ButtonLeft\n expect-text TextLevel LV.1");

    // The star is set while the popup is open; its bonus appears beside the relic's own level at
    // the next step, and does not change that level.
    Relic(8).level = 1;
    Play("tap ButtonLeft\n expect-text TextLevel LV.3 (+1)");
}

TEST_F(RelicInfoTest, WithOneRelicOwnedThereAreNoArrows) {
    // A single relic has no neighbour to step to.
    Relic(4).level = 1;
    Open(4);
    Play("expect-hidden ButtonLeft\n expect-hidden ButtonRight");
}

}  // namespace
