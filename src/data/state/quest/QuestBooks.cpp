// The daily book with its rollover and week rewards, and the book of achievements.

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestExtensions.h"
#include "data/state/user/UserExtensions.h"

using GameData_QuestTask_Extensions::IsAchieve;

namespace {

// Sets how many rows are asked for in the daily draw; completion is measured against the actual
// length of the list.
constexpr int kTasksPerDay = 3;
constexpr int kMidweekDay = 3;
constexpr int kDaysPerWeek = 7;
// From this week on the week rewards stay at the amount of the last rising week.
constexpr int kWeeksOfRisingRewards = 3;

}  // namespace

namespace GameData_QuestDaily_Extensions {

// The day counter moves only if the reward for finishing all tasks was taken; otherwise the same
// day is played again with new tasks. The counter is settled before the flags of the old day are
// cleared, because the decision rests on them.
void Reflash(QuestDailyData& book) {
    if (!IsDirtyDay(book)) return;
    // A week's last day repeats until its rewards have been taken, so that none is lost.
    const bool isWeekEnding = GetDay(book) == kDaysPerWeek;
    if (book.isAchieveReward && (!isWeekEnding || (book.isWeek3Reward && book.isWeek7Reward))) {
        Increase(book.day);
        // The three week flags are cleared together with the step from day 7 to day 8, which opens
        // the next week. On any other step they must survive, since they describe the week still
        // running.
        if (isWeekEnding) book.isWeek3Reward = book.isWeek7Reward = book.isWeek7Achieve = false;
    }
    // Has to run before dateTime is stamped, as it draws new tasks only while the book is still
    // dirty.
    GetTaskDataList(book);
    book.isAchieveReward = false;
    book.dateTime = UtilTime::Now();
}

RecordList<QuestDailyTaskData>& GetTaskDataList(QuestDailyData& book) {
    if (!IsDirtyDay(book)) return book.taskDataList;
    const auto rows = DataManager::GetTableQuestDailyDataList(DataManager::UserData().level, kTasksPerDay);
    // If the draw finds no rows, the old tasks stay rather than leaving the book empty.
    if (!rows.empty()) book.taskDataList.clear();
    for (const TableQuest_DailyData* row : rows) {
        // The goal is set before progress is offered, because a daily task caps its progress at
        // the goal and would cap it at 0 without one.
        GameData_QuestDailyTask_Extensions::Initialize(*AddIfMissing(book.taskDataList, row->Key));
        DataManager::GameData().AssignQuestDaily(row->Key);
    }
    return book.taskDataList;
}

bool IsDirtyDay(const QuestDailyData& book) {
    // Compares calendar days, not elapsed hours, so a book stamped shortly before midnight is
    // dirty shortly after. A clock set back to an earlier day does not make it dirty.
    return book.dateTime.Days() < UtilTime::Now().DayNumber();
}

int GetTaskRewardCount(const QuestDailyData& book) {
    return static_cast<int>(std::ranges::count(book.taskDataList, true, &QuestDailyTaskData::isReward));
}

TimeSpan GetCoolTime(const QuestDailyData&) {
    return GameData_User_Extensions::GetRemainDayTime(DataManager::UserData());
}

int GetWeek(const QuestDailyData& book) {
    // Days count from 1, so 1 is subtracted before dividing: day 7 gives 6 / 7 + 1 = 1, and day 8
    // gives 7 / 7 + 1 = 2.
    return ClampedDifference(book.day, 1) / kDaysPerWeek + 1;
}

int GetClampWeek(const QuestDailyData& book) {
    return std::clamp(GetWeek(book), 1, kWeeksOfRisingRewards);
}

int GetDay(const QuestDailyData& book) {
    // Day 7 gives 6 % 7 + 1 = 7 and day 8 gives 7 % 7 + 1 = 1, so the result is never 0.
    return ClampedDifference(book.day, 1) % kDaysPerWeek + 1;
}

eRewardType GetWeekRewardType(const QuestDailyData&, int day) {
    if (day == kMidweekDay) return eRewardType::Jewel;
    return day == kDaysPerWeek ? eRewardType::HighEquipment : eRewardType::None;
}

int GetWeekRewardCount(const QuestDailyData& book, int day) {
    if (day != kMidweekDay && day != kDaysPerWeek) return 0;
    const auto& amounts = DataManager::GetDefineValueList(day == kMidweekDay ? TableKeys::Define_QUESTREWARD_WEEKLY3
                                                                             : TableKeys::Define_QUESTREWARD_WEEKLY7);
    const int week = GetClampWeek(book);
    // A list with fewer amounts than the clamped week pays 0 instead of being read past its end.
    return week <= std::ssize(amounts) ? SaturateCast<int>(amounts[week - 1]) : 0;
}

bool CanWeek3Reward(const QuestDailyData& book) {
    // Past day 3 no further check is needed, since the counter leaves a day only once its reward
    // was taken. On day 3 itself today's reward must come first.
    return !book.isWeek3Reward && (GetDay(book) > kMidweekDay || (GetDay(book) == kMidweekDay && book.isAchieveReward));
}

bool CanWeek7Reward(const QuestDailyData& book) {
    // isWeek7Achieve can keep the claim open on a repeated day 7, after the rollover has cleared
    // isAchieveReward.
    return !book.isWeek7Reward && GetDay(book) == kDaysPerWeek && (book.isAchieveReward || book.isWeek7Achieve);
}

eNoticeIconMarkType GetNoticeMarkType(const QuestDailyData& book) {
    const auto isClaimable = [](const auto& task) { return IsAchieve(*task) && !task->isReward; };
    return NoticeIf(CanWeek3Reward(book) || CanWeek7Reward(book) ||
                    GetAchieveRewardNoticeIconMarkType(book) == eNoticeIconMarkType::Notice ||
                    std::ranges::any_of(book.taskDataList, isClaimable));
}

eNoticeIconMarkType GetWeek3RewardNoticeIconMarkType(const QuestDailyData& book) {
    return NoticeIf(CanWeek3Reward(book));
}

eNoticeIconMarkType GetWeek7RewardNoticeIconMarkType(const QuestDailyData& book) {
    return NoticeIf(CanWeek7Reward(book));
}

eNoticeIconMarkType GetAchieveRewardNoticeIconMarkType(const QuestDailyData& book) {
    // Counts claimed tasks, so one that is finished but not yet claimed still holds this notice
    // back.
    return NoticeIf(!book.isAchieveReward && GetTaskRewardCount(book) == std::ssize(book.taskDataList));
}

}  // namespace GameData_QuestDaily_Extensions

namespace GameData_QuestAchievement_Extensions {

RecordList<QuestAchievementTaskData>& GetTaskDataList(QuestAchievementData& book) {
    for (const TableQuest_AchievementData& row : DataManager::Instance()->TableQuestAchievementDictionary) {
        // Only a newly added task is set up, so those already in the book keep their progress and
        // raised goals. Initialize comes first because it sets the progress to 0 and would wipe
        // out what the assignment reports.
        if (const auto task = AddIfMissing(book.taskDataList, row.Key)) {
            GameData_QuestAchievementTask_Extensions::Initialize(*task);
            DataManager::GameData().AssignQuestAchievement(row.Key);
        }
    }
    return book.taskDataList;
}

eNoticeIconMarkType GetNoticeMarkType(const QuestAchievementData& book) {
    return NoticeIf(std::ranges::any_of(book.taskDataList, [](const auto& task) { return IsAchieve(*task); }));
}

void SortTaskList(QuestAchievementData& book) {
    // Pairs compare by their first part, then the second, and the descending order puts true ahead
    // of false. The stable sort keeps equal tasks in their previous order.
    std::ranges::stable_sort(book.taskDataList, std::greater(), [](const auto& task) {
        return std::pair(GameData_QuestAchievementTask_Extensions::IsActive(*task), IsAchieve(*task));
    });
}

}  // namespace GameData_QuestAchievement_Extensions

void GameData::OnStart_Quest() {
    GameData_QuestDaily_Extensions::Reflash(userData.questData.dailyData);
    // Called for its side effect of filling in tasks for new achievement rows; the returned list
    // is not needed.
    GameData_QuestAchievement_Extensions::GetTaskDataList(userData.questData.achievementData);
}
