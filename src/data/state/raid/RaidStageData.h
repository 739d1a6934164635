// The player's progress in one of the three raids.
#pragma once

#include <vector>

#include "data/state/user/eCoinType.h"

class Archive;
enum class eElemental;

enum class eRaidType { Hydragon = 1001, FrostQueen = 1002, MagmaLord = 1003 };

struct RaidStageData final {
    int num = 0;  // An `eRaidType`.
    int level = 0;
    int unlockStage = 0;
    std::vector<bool> resultList;  // Wins and losses, kept while a raid package is still on sale.

    void Serialize(Archive& archive);
};

namespace GameData_Raid_Extensions {

eRaidType GetRaidType(const RaidStageData& raid);
eElemental GetElemetalType(const RaidStageData& raid);
eCoinType GetCoinType(const RaidStageData& raid);
eCoinType ToCoinType(eElemental elemental);
void AddResult(RaidStageData& raid, bool isSuccess);
// The raid's package is offered once a win has followed two losses in a row.
bool IsShowPackage(const RaidStageData& raid);

}  // namespace GameData_Raid_Extensions
