// The two quest books: three daily tasks drawn anew each day, and permanent achievements whose goals keep rising.
#pragma once

#include "core/SerializeDateTime.h"
#include "data/state/IGameData.h"

enum class eQuestCountType {
    Accumulate = 1,  // Adds up what the events report.
    Arrive = 2,      // Keeps the highest value reported.
};

enum class eQuestTimingType {
    None = 0,
    MonsterKill = 1,
    StageUp = 2,
    ItemBoxDraw = 3,
    ItemUpgrade = 4,
    Merge = 5,
    CreateStone = 6,
    SkinChange = 7,
    Ads = 8,
    BoosterUse = 9,
    FairyCheck = 10,
    FairyReward = 11,
    TimeTicket = 12,
    Vacation = 13,
    SkillDraw = 14,
    SkillUse = 15,
    TrainingUpgrade = 16,
    FactoryLineUpgrade = 17,
    ItemLv = 18,
    TrainingLV = 19,
    RaidTotalLevel = 20,
    GoldGearUse = 21,
};

struct QuestTaskData : IGameData {
    int currentValue = 0;
    int destinationValue = 0;

    void Serialize(Archive& archive);
};

struct QuestDailyTaskData final : QuestTaskData {
    bool isReward = false;
    bool isReflash = false;  // Re-rolled; a task is re-rolled only once.

    void Serialize(Archive& archive);
};

struct QuestAchievementTaskData final : QuestTaskData {};

struct QuestDailyData final {
    int day = 1;                 // Counts the days on which every task was done, in weeks of seven.
    SerializeDateTime dateTime;  // The last rollover.
    RecordList<QuestDailyTaskData> taskDataList;
    bool isAchieveReward = false;  // Today's reward for finishing all tasks was taken.
    bool isWeek3Reward = false;
    bool isWeek7Reward = false;
    bool isWeek7Achieve = false;
    int accrue_task = 0;
    int accrue_achieve = 0;
    int accrue_week3 = 0;
    int accrue_week7 = 0;

    void Serialize(Archive& archive);
};

struct QuestAchievementData final {
    RecordList<QuestAchievementTaskData> taskDataList;

    void Serialize(Archive& archive);
};

struct QuestData final {
    QuestDailyData dailyData;
    QuestAchievementData achievementData;

    void Serialize(Archive& archive);
};
