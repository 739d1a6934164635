/*
 * Hands the fields of the quest books to an Archive under fixed names, from QuestData down through
 * each book to its tasks. A task passes its base part first and then its own fields, while an
 * achievement task adds none and uses the inherited method. A new field needs a line here as well
 * as its declaration, or the archive never sees it.
 */
#include "data/state/quest/QuestData.h"

#include "engine/serial/Archive.h"

void QuestTaskData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("currentValue", currentValue);
    archive.Field("destinationValue", destinationValue);
}

void QuestDailyTaskData::Serialize(Archive& archive) {
    QuestTaskData::Serialize(archive);
    archive.Field("isReward", isReward);
    archive.Field("isReflash", isReflash);
}

void QuestDailyData::Serialize(Archive& archive) {
    archive.Field("day", day);
    archive.Field("dateTime", dateTime);
    archive.Field("taskDataList", taskDataList);
    archive.Field("isAchieveReward", isAchieveReward);
    archive.Field("isWeek3Reward", isWeek3Reward);
    archive.Field("isWeek7Reward", isWeek7Reward);
    archive.Field("isWeek7Achieve", isWeek7Achieve);
    archive.Field("accrue_task", accrue_task);
    archive.Field("accrue_achieve", accrue_achieve);
    archive.Field("accrue_week3", accrue_week3);
    archive.Field("accrue_week7", accrue_week7);
}

void QuestAchievementData::Serialize(Archive& archive) {
    archive.Field("taskDataList", taskDataList);
}

void QuestData::Serialize(Archive& archive) {
    archive.Field("dailyData", dailyData);
    archive.Field("achievementData", achievementData);
}
