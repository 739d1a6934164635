// One level of the monthly hero pass: a reward on the free track and one on the paid track.
#pragma once

#include <string_view>

#include "data/enums/ShopEnums.h"
#include "data/state/IGameData.h"

// A reward type below 100 is an eRewardType, up to 999 a random item of grade type - 100, and above that a gear's key.
struct PassData final : IGameData {
    int level = 0;
    int passRewardType = 0;
    int freeRewardType = 0;
    int passRewardCount = 0;
    int freeRewardCount = 0;
    bool passRewardGet = false;
    bool freeRewardGet = false;

    PassData() = default;
    explicit PassData(std::string_view key);

    int GetRewardType(PASS_TYPE track) const;
    int GetRewardCount(PASS_TYPE track) const;
    // Whether the reward has been taken.
    bool GetRewardGet(PASS_TYPE track) const;
    void SetRewardGet(PASS_TYPE track, bool isTaken);

    void Serialize(Archive& archive);
};
