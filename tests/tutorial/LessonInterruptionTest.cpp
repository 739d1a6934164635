// The later lessons, met at their triggers and then interrupted as a phone interrupts a game: quit, killed, left for
// hours with an offline reward waiting, or carried across midnight. Whatever the interruption, the lesson either goes
// on or begins again at its trigger, and once it is done the game saves again and has paid its gifts once.
#include "app/GameTest.h"
#include "data/state/tutorial/TutorialData.h"
#include "tutorial/TutorialManager.h"

namespace {

struct LessonCase {
    const char* name;
    eTutorialState state;
    // From a new game, whose introduction is played by touch, to the lesson's trigger.
    const char* reach;
    const char* trigger;
    // What the lesson gives, which must be given once; -1 for a lesson that gives nothing, where it stays as it was.
    const char* pointer;
    int given;
    // Pages that a restart in the same running game passes at once: an unlock granted by the cut-off visit shows no
    // celebration again. A relaunch loads the save from before the lesson, where it was not yet granted.
    int passedOnRestart = 0;
};

struct Interruption {
    const char* name;
    const char* lines;
    bool isRelaunch;
};

// The launch is set two minutes before a midnight, so that a long absence crosses it.
constexpr std::int64_t kBeforeMidnight = 1767225480;

constexpr LessonCase kLessons[] = {
    {"ItemDraw", eTutorialState::ItemDraw, "console UserLevel 10", "tap TabShop\n wait 2", "/normalItemDrawCount", 1},
    {"Training", eTutorialState::Training, "console UserLevel 26", "tap TabTraining\n wait 2", "/trainingDataAtk/level",
     1},
    {"WorldMap", eTutorialState::WorldMap, "console UserLevel 13", "tap TabWorldMap\n wait 2", "/medal", -1, 1},
};

constexpr Interruption kInterruptions[] = {
    {"Relaunch", "relaunch\n start\n wait 2", true},
    {"Kill", "kill\n start\n wait 2", true},
    {"OfflineReward", "pause\n away 7200\n wait 2", false},
    {"Midnight", "away 600\n wait 2", false},
};

class LessonInterruptionTest : public GameTest,
                               public testing::WithParamInterface<std::tuple<LessonCase, Interruption>> {
protected:
    LessonInterruptionTest() {
        isTeaching = true;
        options.startUnixSeconds = kBeforeMidnight;
    }

    static const LessonCase& Lesson() { return std::get<0>(GetParam()); }
    static int Running() { return User().currentTutorialState; }
    static bool IsComplete() {
        const auto& list = User().tutorialDataList;
        return std::ranges::any_of(list, [](const auto& tutorial) {
            return tutorial->tutorialState == Lesson().state && tutorial->isComplete;
        });
    }
    int Saved(const char* pointer) { return std::stoi(Play(std::string("print ") + pointer)); }
};

TEST_P(LessonInterruptionTest, GoesOnOrBeginsAgainAtItsTriggerAndSavesAndPaysOnce) {
    const auto& [lesson, interruption] = GetParam();
    Play(std::string("start\n lesson\n ") + lesson.reach + "\n wait 6\n relaunch\n start\n wait 1\n home");
    Play(lesson.trigger);
    ASSERT_EQ(Running(), static_cast<int>(lesson.state)) << "the lesson starts at its trigger";
    const int firstPage = TutorialManager::Instance()->CurrentPageNumber();

    Play(interruption.lines);
    EXPECT_FALSE(IsComplete());
    if (Running() == 0) {
        // Cut off: nothing of it stays, and the trigger starts it from the beginning.
        EXPECT_FALSE(State().IsLockSaveData);
        Play("home");
        Play(lesson.trigger);
        EXPECT_EQ(Running(), static_cast<int>(lesson.state));
        EXPECT_EQ(TutorialManager::Instance()->CurrentPageNumber(),
                  firstPage + (interruption.isRelaunch ? 0 : lesson.passedOnRestart));
    }
    const int before = lesson.given < 0 ? Saved(lesson.pointer) : 0;
    Play("lesson\n home");
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Running(), 0);
    EXPECT_FALSE(State().IsLockSaveData);
    EXPECT_EQ(Saved(lesson.pointer), lesson.given < 0 ? before : lesson.given) << "given once";

    // The game saves again: a change survives a kill after the save's interval.
    const int jewels = User().jewel;
    Play("console Jewel 7\n wait 6\n kill\n start\n wait 1");
    EXPECT_EQ(User().jewel, jewels + 7);
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Saved(lesson.pointer), lesson.given < 0 ? before : lesson.given);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonInterruptionTest,
                         testing::Combine(testing::ValuesIn(kLessons), testing::ValuesIn(kInterruptions)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
