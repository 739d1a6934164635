// The rows of the tables of what can be bought.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ITableData.h"

// The price is a float here but an int in the daily and raid rows, so shared price code has to
// allow for both. A row has room for four rewards, and an unfilled pair stays at zero.
struct TableShopData final : NumberedTableData {
    int shopItemType = 0;
    int priceType = 0;
    int rewardType1 = 0;
    int rewardCount1 = 0;
    int rewardType2 = 0;
    int rewardCount2 = 0;
    int rewardType3 = 0;
    int rewardCount3 = 0;
    int rewardType4 = 0;
    int rewardCount4 = 0;
    int purchaseCount = 0;
    int dailyLimit = 0;
    float price = 0;
    float purchaseCoolTime = 0;
    std::string nameKey;
    std::string IconName;
    // The store's product, of the InApp table, for the packages that it sells once.
    std::string inappProductId;

    void Read(TableRow& row);
};

struct TableShopDailyData final : NumberedTableData {
    int shopItemType = 0;
    int rewardType = 0;
    int appearProbability = 0;
    int amount = 0;
    int priceType = 0;
    int price = 0;
    std::string nameKey;
    std::string IconName;
    // The three lists are separate vectors and nothing in this struct ties their lengths together,
    // so check each one's size before indexing it.
    std::vector<int> numberList;
    std::vector<int> pieceValue;
    std::vector<float> discountProbabiltyList;

    void Read(TableRow& row);
};

// Unlike the daily row, this one holds single values throughout, with rewardValue beside amount
// and no lists.
struct TableShopRaidData final : NumberedTableData {
    int raidNum = 0;
    int shopItemType = 0;
    int classType = 0;
    int rewardType = 0;
    int rewardValue = 0;
    int amount = 0;
    int priceType = 0;
    int price = 0;
    std::string nameKey;
    std::string IconName;

    void Read(TableRow& row);
};

struct TableGearData final : NumberedTableData {
    int gearRate = 0;
    int gearMinite = 0;
    int gearPrice = 0;
    int gearDisplayChance = 0;
    int gearDrawChance = 0;
    std::string IconName;

    void Read(TableRow& row);
};

// The paid and the free reward are kept side by side in one row, so both are found with a single
// lookup of the level.
struct TablePassData final : NumberedTableData {
    int PassLv = 0;
    int PassReward = 0;
    int PassRewardCount = 0;
    int FreeReward = 0;
    int FreeRewardCount = 0;

    void Read(TableRow& row);
};
