// The rows of the tables of long-term goals: training, relics, quests, tutorials and guides.
#pragma once

#include <string>

#include "data/tables/ITableData.h"
#include "engine/base/Color.h"

// Effect and medal figures are floats, while grade, levels and the jewel reward are ints, so a
// fraction survives only in the first group. Every number starts at zero and isPercent at false,
// which gives a row defined contents before it is read.
struct TableTrainingData final : NumberedTableData {
    bool isPercent = false;
    int grade = 0;
    int locationNum = 0;
    int maxLv = 0;
    int gainConditionNum = 0;
    int gainConditionLevel = 0;
    int gainRewardJewel = 0;
    float effectValue = 0;
    float effectIncreaseLv = 0;
    float effectIncreaseRate = 0;
    float medalValue = 0;
    float medalPow = 0;
    float medalMulti = 0;
    float medalIncreaseLv = 0;
    float medalIncreaseRate = 0;
    std::string nameKey;
    std::string effectNameKey;
    std::string effectDescKey1;
    std::string effectDescKey2;
    std::string effectPrefix1;
    std::string effectPrefix2;
    std::string spriteIconName;
    std::string spriteGainIconName;

    void Read(TableRow& row);
};

// Relic rows build on ITableData directly and declare their own num, unlike the other rows here,
// which build on NumberedTableData.
struct TableRelicData final : ITableData {
    int num = 0;
    int relicType = 0;
    int effectType = 0;
    int effUnitType = 0;
    int upCostRelicMax = 0;
    int upCostRune = 0;
    int upCostRuneIncrease = 0;
    int upCostRuneMax = 0;
    float effValue = 0;
    float effMax = 0;
    // This is a float here but an int in TableTrainingData, so code that handles both kinds of row
    // has to mind the conversion.
    float maxLv = 0;
    // The relic cost and its increase can hold fractions, whereas upCostRelicMax and the rune
    // costs are whole numbers. Arithmetic that mixes them is done in float.
    float upCostRelic = 0;
    float upCostRelicIncrease = 0;
    std::string nameKey;
    std::string descKey;
    std::string iconNameEnable;
    std::string IconNameDisable;

    void Read(TableRow& row);
};

// A daily quest carries a pair of float bounds, countMin and countMax, where an achievement has
// one whole count and countInc1.
struct TableQuest_DailyData final : NumberedTableData {
    int condition = 0;
    int timingType = 0;
    int checkValue1 = 0;
    int checkValue2 = 0;
    int countType = 0;
    int rewardType = 0;
    int rewardAmount = 0;
    float countMin = 0;
    float countMax = 0;
    std::string titleKey;

    void Read(TableRow& row);
};

struct TableQuest_AchievementData final : NumberedTableData {
    int condition = 0;
    int timingType = 0;
    int checkValue1 = 0;
    int checkValue2 = 0;
    int countType = 0;
    int count = 0;
    int countInc1 = 0;
    int rewardType = 0;
    int rewardAmount = 0;
    std::string name;
    std::string titleKey;

    void Read(TableRow& row);
};

struct TableAdventureItemData final : NumberedTableData {
    int worldMapNum = 0;
    int stage = 0;
    int adventureRewardType = 0;
    int rewardCount = 0;
    int rewardCount2 = 0;
    std::string operatorText;
    std::string operatorText2;
    std::string suffixTextKey;
    std::string iconName;
    // This member has no initializer of its own, so a new row gets whatever Color's default
    // constructor gives.
    Color lineColor;

    void Read(TableRow& row);
};

struct TableTutorialData final : NumberedTableData {
    int tutorialState = 0;
    int pageNum = 0;
    int unlockValue = 0;
    float duration = 0;
    std::string focusKey;
    std::string scriptKey;

    void Read(TableRow& row);
};

struct TableGuideData final : NumberedTableData {
    // This is declared here in addition to what the numbered base brings.
    int number = 0;
    int guideType = 0;
    int completeType = 0;
    int value = 0;
    int jewel = 0;
    std::string nameKey;
    std::string stringKey;

    void Read(TableRow& row);
};
