// Midnight in the middle of a lesson or of a goal's banner, then a relaunch: the new day's reset must not write what
// the lesson has not finished, and the lesson (or goal) comes back at its next trigger. The quest lesson has its own
// script, since its tasks are what the new day renews.
#include "app/GameTest.h"
#include "core/time/TimerManager.h"

namespace {

// 2026-01-01 00:00 UTC; each case starts five minutes before, which its way to the lesson fits in.
constexpr std::int64_t kMidnight = 1767225600;
constexpr std::int64_t kLead = 300;

struct MidnightCase {
    const char* name;
    // From a new game to just before the lesson's trigger; the save then holds what the lesson must not change.
    const char* reach;
    // Values of the saved document, as after `reach`, that a relaunch must find again.
    std::vector<std::string> kept;
    // Into the lesson, before the clock nears midnight.
    const char* enter;
    // Seconds before the new day at which `across` begins, and what runs through its coming.
    double lead;
    const char* across;
    // Jewels that the relaunch finds paid, once.
    int paid;
    // After the relaunch, the next trigger and what shows that the lesson began again.
    const char* again;
};

void PrintTo(const MidnightCase& lesson, std::ostream* out) {
    *out << lesson.name;
}

const char* const kFirstLineBought = R"(start
wait 1
console TutorialComplete
wait 4
tap UIContentUnlockEffectPopup
wait 1.5
console Gold 1000
tap ButtonBuy
)";

// No line is bought, so that no fight earns levels or jewels beside the goal's.
const char* const kGoal = R"(start
wait 1
console TutorialComplete
wait 4
tap UIContentUnlockEffectPopup
wait 1.5
console Guide 3
wait 6
relaunch
start
wait 2)";

std::string Join(const char* head, const char* tail) {
    return std::string(head) + tail;
}

const std::vector<MidnightCase>& Cases() {
    static const std::string upgrade = Join(kFirstLineBought, R"(console Gold 100000000
wait 3
console FactoryLineUpgrade 0 9
wait 6
relaunch
start
wait 2)");
    static const std::string merge = Join(kFirstLineBought, R"(wait 20
console UserLevel 7
wait 6
relaunch
start
wait 1)");
    static const std::string skill = Join(kFirstLineBought, R"(wait 10
console UserLevel 12
console Stage 180
console Stage 1
until UIUserLevelUpPopup
wait 6
relaunch
start
wait 1)");
    static const std::vector<MidnightCase> cases = {
        {"Clicker",
         "",
         {},
         R"(start
wait 1
tap Talk
wait 1
repeat 3 tap Focus/ImageFocus)",
         1,
         "wait 2",
         0,
         R"(expect /tutorialDataList/0/isComplete == false
wait 1
expect-text Talk/TextTalk A monster is at the factory gate! Tap it to drive it off.)"},
        // Midnight during the first hero's fight, with the first line bought.
        {"FactoryPurchase",
         "",
         {},
         R"(start
wait 1
tap Talk
wait 1
repeat 8 tap Focus/ImageFocus
wait 2
tap Talk
wait 1
tap Talk
wait 1
tap Focus/ImageFocus
wait 1
expect /factoryLineDataList/0/isBuy == true
tap Talk
wait 3
expect-hidden TabWorld)",
         1,
         "wait 2",
         0,
         R"(expect /factoryLineDataList/0/isBuy == false
expect /tutorialDataList/1/isComplete == false
wait 1
expect-text Talk/TextTalk A monster is at the factory gate! Tap it to drive it off.)"},
        {"FactoryUpgrade",
         upgrade.c_str(),
         {"/factoryLineDataList/0/level", "/tutorialDataList/2"},
         R"(tap ButtonLevelUp
wait 1
tap Talk
wait 1.2
expect-visible Focus/ImageFocus)",
         1,
         "wait 2",
         0,
         R"(tap ButtonLevelUp
wait 1
expect-text Talk/TextTalk Look at your line grow! Every level makes the line's heroes stronger.)"},
        {"TurboBooster",
         R"(start
wait 1
console TutorialComplete
wait 4
console UserLevel 12
console Gold 100000000
relaunch
start
wait 2
tap ButtonBuy
wait 3
wheel 540 1500 -3
wait 2
tap ButtonBuy
wait 1
console TutorialComplete
wait 6
relaunch
start
wait 2)",
         {"/factoryLineDataList/2/isBuy", "/tutorialDataList/3"},
         R"(wheel 540 1500 -6
wait 2
tap ButtonBuy
wait 1
tap Talk
until UIContentUnlockEffectPopup 5)",
         1,
         "wait 2",
         0,
         R"(wheel 540 1500 -6
wait 2
tap ButtonBuy
wait 1
expect-text Talk/TextTalk Three lines humming! That earns you boosters.)"},
        {"Merge",
         merge.c_str(),
         {"/mergeItemList", "/tutorialDataList/4"},
         R"(tap TabMerge
wait 1.5
tap Talk
wait 1
tap Focus/ImageFocus
wait 1
tap Focus/ImageFocus
wait 1
expect /mergeItemList/1/cellPosition/y == 1)",
         1,
         "wait 2",
         0,
         R"(tap TabMerge
wait 1.5
expect-visible Talk)"},
        // Midnight between the free draw and its equipping.
        {"Skill",
         skill.c_str(),
         {"/skillDataList", "/skillSlotDataList", "/skillDrawCount", "/tutorialDataList/5"},
         R"(tap TabSkill
wait 1.5
tap Talk
wait 1
tap Focus/ImageFocus
wait 1
key escape
until Focus/ImageFocus 15
wait 0.6)",
         1,
         "wait 2",
         0,
         R"(tap TabSkill
wait 1.5
expect-visible Talk)"},
        // The player level goal is met when its banner has slid in (0.5 s), which then pays and stamps. Midnight
        // comes during the slide, and the relaunch before it is in; or during the stamp, and the relaunch after.
        {"GoalSliding",
         kGoal,
         {},
         "",
         0.2,
         R"(console UserLevel 5
console Guide 3
wait 0.35)",
         15,
         R"(wait 3
expect /currentGuideNumber == 4
expect-visible UIGuide)"},
        {"GoalStamping",
         kGoal,
         {},
         "",
         0.7,
         R"(console UserLevel 5
console Guide 3
wait 1
expect /currentGuideNumber == 4)",
         15,
         R"(wait 3
expect /currentGuideNumber == 4
expect-visible UIGuide)"},
    };
    return cases;
}

class TutorialMidnightTest : public GameTest, public testing::WithParamInterface<MidnightCase> {
protected:
    TutorialMidnightTest() {
        options.startUnixSeconds = kMidnight - kLead;
        isTeaching = true;
    }

    // The relaunch may first offer what the time away earned; the lesson waits behind it.
    void TakeTheTimeAway() {
        Play("wait 2");
        try {
            Play("expect-visible GoButtonOk");
        } catch (const PlayFailure&) {
            return;
        }
        Play("tap GoButtonOk\nwait 2");
    }

    // Till the daily check, which comes just after midnight.
    static double SecondsToTheNewDay() {
        const Timer* day = TimerManager::Instance()->GetTimer("RemainDay");
        return day->duration - day->Elapsed();
    }
};

TEST_P(TutorialMidnightTest, ARelaunchAfterMidnightFindsTheSaveAsBeforeAndTheLessonBeginsAgain) {
    const MidnightCase& lesson = GetParam();
    Play(lesson.reach);
    std::vector<std::string> before;
    for (const std::string& pointer : lesson.kept) before.push_back(Play("print " + pointer));
    const int jewels = *lesson.reach ? User().jewel : 0;

    Play(lesson.enter);
    const int day = User().remainDay;
    const double left = SecondsToTheNewDay() - lesson.lead;
    ASSERT_GT(left, 0) << "the way to the lesson took past midnight";
    Play("wait " + std::to_string(left) + "\n" + lesson.across);
    ASSERT_EQ(User().remainDay, day + 1) << "midnight did not pass";

    Play("relaunch\nstart");
    TakeTheTimeAway();
    for (std::size_t i = 0; i < lesson.kept.size(); ++i) {
        EXPECT_EQ(Play("print " + lesson.kept[i]), before[i]) << lesson.kept[i];
    }
    if (*lesson.reach) {
        EXPECT_EQ(User().jewel, jewels + lesson.paid);
    }
    Play(lesson.again);
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialMidnightTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<MidnightCase>& info) { return info.param.name; });

}  // namespace
