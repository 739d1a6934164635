// The rules of the quest books and their tasks. A task whose row has left the table matches nothing and pays nothing.
#pragma once

#include "data/state/NoticeIconTypes.h"
#include "data/state/quest/QuestData.h"
#include "data/state/reward/RewardData.h"

namespace GameData_QuestTask_Extensions {

inline bool IsAchieve(const QuestTaskData& task) {
    return task.currentValue >= task.destinationValue;
}

}  // namespace GameData_QuestTask_Extensions

namespace GameData_QuestDailyTask_Extensions {

// Draws the goal.
void Initialize(QuestDailyTaskData& task);
bool IsMatch(const QuestDailyTaskData& task, eQuestTimingType type, int check1, int check2);
void Accept(QuestDailyTaskData& task, int accumulateValue, int arriveValue);
// Puts a task of another row in this one's place in the daily book.
void Reflash(QuestDailyTaskData& task);
eRewardType GetRewardType(const QuestDailyTaskData& task);
int GetRewardCount(const QuestDailyTaskData& task);
eNoticeIconMarkType GetNoticeIconMark(const QuestDailyTaskData& task);

}  // namespace GameData_QuestDailyTask_Extensions

namespace GameData_QuestDaily_Extensions {

// Rolls the book over to a new day, if one has begun.
void Reflash(QuestDailyData& book);
// Draws new tasks first if a new day has begun.
RecordList<QuestDailyTaskData>& GetTaskDataList(QuestDailyData& book);
bool IsDirtyDay(const QuestDailyData& book);
int GetTaskRewardCount(const QuestDailyData& book);
TimeSpan GetCoolTime(const QuestDailyData& book);

int GetWeek(const QuestDailyData& book);
int GetClampWeek(const QuestDailyData& book);
// The day of the week, 1 to 7.
int GetDay(const QuestDailyData& book);
eRewardType GetWeekRewardType(const QuestDailyData& book, int day);
int GetWeekRewardCount(const QuestDailyData& book, int day);
bool CanWeek3Reward(const QuestDailyData& book);
bool CanWeek7Reward(const QuestDailyData& book);

eNoticeIconMarkType GetNoticeMarkType(const QuestDailyData& book);
eNoticeIconMarkType GetWeek3RewardNoticeIconMarkType(const QuestDailyData& book);
eNoticeIconMarkType GetWeek7RewardNoticeIconMarkType(const QuestDailyData& book);
eNoticeIconMarkType GetAchieveRewardNoticeIconMarkType(const QuestDailyData& book);

}  // namespace GameData_QuestDaily_Extensions

namespace GameData_QuestAchievementTask_Extensions {

void Initialize(QuestAchievementTaskData& task);
bool IsMatch(const QuestAchievementTaskData& task, eQuestTimingType type, int check1, int check2);
void Accept(QuestAchievementTaskData& task, int accumulateValue, int arriveValue);
bool IsActive(const QuestAchievementTaskData& task);
// Raises the goal after a claim; the progress carries over.
void NextLevel(QuestAchievementTaskData& task);
eRewardType GetRewardType(const QuestAchievementTaskData& task);
int GetRewardCount(const QuestAchievementTaskData& task);
eNoticeIconMarkType GetNoticeIconMark(const QuestAchievementTaskData& task);

}  // namespace GameData_QuestAchievementTask_Extensions

namespace GameData_QuestAchievement_Extensions {

// First adds a task for every row that has none.
RecordList<QuestAchievementTaskData>& GetTaskDataList(QuestAchievementData& book);
eNoticeIconMarkType GetNoticeMarkType(const QuestAchievementData& book);
// Active tasks first, and among them those ready to be claimed.
void SortTaskList(QuestAchievementData& book);

}  // namespace GameData_QuestAchievement_Extensions

namespace GameData_Quest_Extensions {

inline eNoticeIconMarkType GetNoticeMarkType(const QuestData& quests) {
    return GameData_QuestDaily_Extensions::GetNoticeMarkType(quests.dailyData);
}

}  // namespace GameData_Quest_Extensions
