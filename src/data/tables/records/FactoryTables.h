// The rows of the tables behind the factory lines and the merge board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ITableData.h"

// The seconds, the decrease and the minimum are stored as given; Read does not apply the minimum
// to the other two.
struct TableFactoryLineData final : NumberedTableData {
    float productSecond = 0;
    float decreaseProductSecond = 0;
    float minimumProductSecond = 0;
    float lifeTime = 0;
    float addUserLevel = 0;
    float levelUpPricePow = 0;
    std::string nextFactoryLineKey;
    std::string unitKey;
    std::string skinItemKey;
    std::string spriteBGName;
    // Text and not Infinite, so users have to convert it themselves. It is either a string that
    // has passed the number check or empty for a blank cell.
    std::string addPriceInfinite;
    std::string levelUpPriceInfinite;
    std::string factoryPurchaseDescKey;
    std::vector<std::string> machineKeyList;

    void Read(TableRow& row);
};

struct TableFactoryLine_LevelData final : NumberedTableData {
    int gradeLevel = 0;
    int lineLevel = 0;
    std::string skeletonMachineSkinName;
    std::string resourceFactoryLineKey;

    void Read(TableRow& row);
};

struct TableMachineData final : NumberedTableData {
    int machineType = 0;
    std::string itemKey;

    void Read(TableRow& row);
};

struct TableMergeData final : NumberedTableData {
    int step = 0;
    int rewardJewel = 0;
    // 64 bits wide, so a value such as 3000000000 fits, which is past the 2147483647 where a
    // 32-bit int ends.
    int64_t upgradePower = 0;
    std::string nameKey;
    std::string nextItemKey;
    std::string spriteName;

    void Read(TableRow& row);
};
