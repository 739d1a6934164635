// A boss challenge's saved progress, and the chests that damage earns during a fight.
#pragma once

#include "data/state/IGameData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/reward/RewardData.h"

struct TableBossChallengeData;
struct TableMonsterData;

struct BossChallengeData final : IGameData {
    int enterCount = 0;          // Today's entries.
    bool isFirstReward = false;  // The challenge's own relic has been handed out.

    const TableBossChallengeData* TableData() const;
    const TableMonsterData* TableMonster() const;
    void Serialize(Archive& archive);
};

struct ChestData final {
    // Draws the reward from the chest row of that key.
    explicit ChestData(std::string key);
    // Not a premium one.
    bool IsNormal() const;

    std::string Key;
    RewardData reward;
    bool isFirstReward = false;  // Holds the challenge's own relic.
};

namespace BossChallengeExtensions {

bool IsLock(const BossChallengeData& challenge);
bool IsFreeEnter(const BossChallengeData& challenge);
eNoticeIconMarkType GetNoticeIconMark(const BossChallengeData& challenge);

}  // namespace BossChallengeExtensions
