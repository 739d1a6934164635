// How a script meets the lessons: a gesture follows the lesson that holds its target, and a console line that sets
// the game past a lesson's content marks that lesson done, but not one that the game had reached before the line.
#include "app/GameTest.h"
#include "data/state/tutorial/TutorialData.h"

namespace {

class LessonFollowingTest : public GameTest {
protected:
    LessonFollowingTest() { isTeaching = true; }

    static bool IsComplete(eTutorialState state) {
        return std::ranges::any_of(User().tutorialDataList, [state](const auto& tutorial) {
            return tutorial->tutorialState == state && tutorial->isComplete;
        });
    }
};

TEST_F(LessonFollowingTest, ATapOnWhatTheIntroductionHoldsPlaysItThroughItsHole) {
    Play("start");
    ASSERT_EQ(User().currentTutorialState, static_cast<int>(eTutorialState::Clicker));
    // The introduction's own purchase is the tap on the buy button: one line, bought once.
    Play("tap ButtonBuy\n lesson");
    EXPECT_TRUE(IsComplete(eTutorialState::FactoryPurchase));
    EXPECT_EQ(Play("print /factoryLineDataList/0/isBuy"), "true\n");
    EXPECT_EQ(Play("print /factoryLineDataList/1/isBuy"), "false\n");
}

TEST_F(LessonFollowingTest, AConsoleLineMarksOnlyTheLessonsItSetsTheGamePast) {
    Play("start\n lesson");
    Play("console UserLevel 10");
    EXPECT_FALSE(IsComplete(eTutorialState::ItemDraw)) << "the shop opens at 10, and teaches at its first visit";
    Play("console UserLevel 12");
    EXPECT_TRUE(IsComplete(eTutorialState::ItemDraw));
    EXPECT_TRUE(IsComplete(eTutorialState::Quest));
    EXPECT_FALSE(IsComplete(eTutorialState::WorldMap));

    // The level passes the world map's by play, not by this line: its lesson is still to come.
    User().level = 14;
    Play("console Gold 10");
    EXPECT_FALSE(IsComplete(eTutorialState::WorldMap));
}

}  // namespace
