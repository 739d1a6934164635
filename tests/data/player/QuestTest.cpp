/*
 * Follows quests from the events that advance them to the rewards of a whole week.
 * Game().OnEventQuest feeds both the daily tasks and the achievements, and the Reflash calls
 * redraw a single task or begin a new day. The fixture gives short access to the user's daily book
 * and achievements, so the tests read and change the same records as the game.
 */
#include "data/DataTest.h"
#include "data/state/DataHooks.h"
#include "data/state/quest/QuestExtensions.h"

namespace {

namespace Daily = GameData_QuestDaily_Extensions;
namespace Achievement = GameData_QuestAchievementTask_Extensions;
using enum eQuestTimingType;

class QuestTest : public DataTest {
protected:
    void DailyRows(const std::string& rows) {
        // Rows may leave off trailing columns they don't need, such as checkValue1 and condition.
        Rows("Quest_Daily", "Key|timingType|countType|countMin|countMax|checkValue1|condition\n" + rows);
    }

    static QuestDailyData& Book() { return User().questData.dailyData; }
    // The key must be in the book, since the result is dereferenced unchecked.
    static QuestDailyTaskData& Task(std::string_view key) { return *FindByKey(Book().taskDataList, key); }
    static auto& Achievements() { return User().questData.achievementData.taskDataList; }

    static void NextDay() {
        Pass(kDay);
        Daily::Reflash(Book());
    }
};

TEST_F(QuestTest, EventsAdvanceMatchingTasksAndOnlyDailyOnesStopAtTheGoal) {
    DailyRows("bosses|1|1|4|4|2\nany|1|1|4|4\nstep|5|2|10|10");
    Rows("Quest_Achievement", "Key|timingType|countType|count|countInc1|condition\nlater|5|2|1|0|9\nstep|5|2|10|20");
    Start();
    int renewals = 0;
    DataHooks::Current().OnRenewalNotice = [&](eNoticeIconType) { ++renewals; };

    Game().OnEventQuest(Ads, 0, 0, 1, 1);
    EXPECT_EQ(renewals, 0);
    Game().OnEventQuest(MonsterKill, 0, 0, 3, 1);
    Game().OnEventQuest(MonsterKill, 2, 0, 3, 1);
    // countType 2 keeps the best value instead of a sum: 25 fills the daily goal of 10, and the
    // later 2 doesn't lower it.
    Game().OnEventQuest(Merge, 0, 0, 1, 25);
    Game().OnEventQuest(Merge, 0, 0, 1, 2);
    // Each of the four matching events sends three notices, even the last, which improves nothing.
    EXPECT_EQ(renewals, 4 * 3);
    EXPECT_EQ(Task("bosses").currentValue, 3);
    EXPECT_EQ(Task("any").currentValue, 4);
    EXPECT_EQ(Task("step").currentValue, 10);
    EXPECT_EQ(Achievements()[0]->currentValue, 0);

    // Sorting brings the claimable task to the front, ahead of the one whose condition isn't met.
    GameData_QuestAchievement_Extensions::SortTaskList(User().questData.achievementData);
    auto& step = *Achievements()[0];
    EXPECT_EQ(Achievement::GetNoticeIconMark(step), eNoticeIconMarkType::Notice);
    Achievement::NextLevel(step);
    // Achievements keep counting past the goal, so 25 carries over and the goal grows by 20 to 30.
    EXPECT_EQ(std::pair(step.currentValue, step.destinationValue), std::pair(25, 30));
}

TEST_F(QuestTest, GoalsAreRoundNumbers) {
    // Goals keep one leading digit, with halves going up: 45 becomes 50 and 150 becomes 200.
    const std::pair<int, int> cases[] = {{8, 8}, {14, 10}, {45, 50}, {104, 100}, {150, 200}};
    for (const auto& [drawn, goal] : cases) DailyRows(fmt::format("{0}|1|1|{0}|{0}", drawn));
    Start();
    for (const auto& [drawn, goal] : cases) {
        QuestDailyTaskData task;
        task.Key = std::to_string(drawn);
        GameData_QuestDailyTask_Extensions::Initialize(task);
        EXPECT_EQ(task.destinationValue, goal);
    }
    EXPECT_EQ(Book().taskDataList.size(), 3u);
}

TEST_F(QuestTest, ARerollDrawsAnotherOpenRowAndCreditsWhatIsReached) {
    DailyRows("kills|1|1|5|5\nstage|2|2|0.5|0.5|0|2");
    Start();
    // The only other row needs level 2, so nothing is drawn and the reroll isn't used up.
    GameData_QuestDailyTask_Extensions::Reflash(Task("kills"));
    EXPECT_FALSE(Task("kills").isReflash);

    User().level = 2;
    User().stageData = {.bestStage = 80, .currentStage = 7};
    GameData_QuestDailyTask_Extensions::Reflash(Task("kills"));
    ASSERT_EQ(Book().taskDataList.size(), 1u);
    const auto& task = *Book().taskDataList[0];
    // The goal is half the best stage, 80 * 0.5 = 40, and the current stage 7 is credited at once.
    EXPECT_EQ(std::tie(task.Key, task.currentValue, task.destinationValue, task.isReflash),
              std::tuple("stage", 7, 40, true));
}

TEST_F(QuestTest, TheDayCounterMovesOnlyWhenNoRewardWouldBeLost) {
    DailyRows("kills|1|1|5|5");
    DefineList("QUESTREWARD_WEEKLY3", "10,20");
    Start();
    Game().OnEventQuest(MonsterKill, 0, 0, 5, 1);
    EXPECT_EQ(Daily::GetNoticeMarkType(Book()), eNoticeIconMarkType::Notice);
    // The finished task's reward wasn't taken, so the day stays at 1.
    NextDay();
    EXPECT_EQ(Book().day, 1);
    EXPECT_EQ(Daily::GetNoticeMarkType(Book()), eNoticeIconMarkType::None);

    for (int day = 1; day <= 7; ++day) {
        ASSERT_EQ(Book().day, day);
        // Earlier days count in full, but today counts only once its reward is taken. Day 3
        // therefore qualifies only after the flag is set.
        EXPECT_EQ(Daily::CanWeek3Reward(Book()), day > 3);
        Book().isAchieveReward = true;
        EXPECT_EQ(Daily::CanWeek3Reward(Book()), day >= 3);
        EXPECT_EQ(Daily::CanWeek7Reward(Book()), day == 7);
        Book().isWeek7Reward = day == 7;
        NextDay();
    }
    // The three-day reward is still open, so the new week waits.
    EXPECT_EQ(Book().day, 7);

    Book().isAchieveReward = Book().isWeek3Reward = true;
    NextDay();
    EXPECT_EQ(std::pair(Daily::GetWeek(Book()), Daily::GetDay(Book())), std::pair(2, 1));
    EXPECT_FALSE(Book().isWeek3Reward || Book().isWeek7Reward);
    // Week 2 reads the second number of the list.
    EXPECT_EQ(Daily::GetWeekRewardCount(Book(), 3), 20);
}

}  // namespace
