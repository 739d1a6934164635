// The rows of the tables of the boss challenge and the colosseum.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ITableData.h"

// The rewards are three strings and not a list, so each keeps its own place when another is blank.
struct TableBossChallengeData final : ITableData {
    int unlcokStage = 0;
    int monsterStageValue = 0;
    int monsterStageIncrease = 0;
    int maxRewardCount = 0;
    int battleTime = 0;
    int freeEnterCount = 0;
    float premiumDropRate = 0;
    std::string monsterKey;
    std::string relicKey;
    std::string normalReward;
    std::string premiumReward1;
    std::string premiumReward2;

    void Read(TableRow& row);
};

// chestType is text while gradeType is a number, so the two cells are read by different parsers.
struct TableChestData final : ITableData {
    int gradeType = 0;
    std::string chestType;
    std::string boxIconName;
    // The vectors start empty and stay so for a blank cell, so check the size before taking an
    // element.
    std::vector<int> rewardList;
    std::vector<int> amountMinList;
    std::vector<int> amountMaxList;
    std::vector<int> amountPerList;

    void Read(TableRow& row);
};

// The rates are single floats except for StarRate, which holds as many as its cell lists.
struct TablePvPRatingData final : NumberedTableData {
    int Rating = 0;
    int EqupMinLv = 0;
    int EqupMaxLv = 0;
    float FactoryPower = 0;
    float missRate = 0;
    float PoisonSkinRate = 0;
    float FrozenSkinRate = 0;
    float FireSkinRate = 0;
    std::vector<float> StarRate;

    void Read(TableRow& row);
};

// Both rates are floats and start at 0, so a blank cell reads as a rate of 0.
struct TablePvPGradeData final : NumberedTableData {
    int Grade = 0;
    float DefaultRate = 0;
    float ChanegeRate = 0;

    void Read(TableRow& row);
};

struct TablePvPNameData final : NumberedTableData {
    std::string Name;

    void Read(TableRow& row);
};

struct TableBadWordsData final : ITableData {
    std::string word;

    void Read(TableRow& row);
};
