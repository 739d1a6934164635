// One reward: anything the player can be given. `GameData::AddReward` grants it.
#pragma once

#include <string>

enum class eRewardType {
    None = 0,
    Jewel = 1,
    NormalEquipment = 2,
    HighEquipment = 3,
    SkillBook = 4,
    Medal = 5,
    WeaponCoin = 6,
    HelmetCoin = 7,
    GoldTicket_02H = 8,
    GoldTicket_12H = 9,
    GoldTicket_48H = 10,
    MergeStone = 11,
    MergeStonePiece = 12,
    RaidTicket = 13,
    RaidPoisionJewel = 14,
    RaidColdJewel = 15,
    RaidFireJewel = 16,
    RaidJewel = 17,
    Gear = 18,
    MysteryGear = 19,
    PvPTicket = 20,
    HighEquipment10 = 21,
    BossChallengeTicket = 22,
    Rune = 23,
    RandomRelic = 24,
    Relic1 = 25,
    Relic2 = 26,
    Relic3 = 27,
    Relic4 = 28,
    Relic5 = 29,
    Relic6 = 30,
    Relic7 = 31,
    Relic8 = 32,

    RandomEquip_Grade1 = 101,
    RandomEquip_Grade2 = 102,
    RandomEquip_Grade3 = 103,
    RandomEquip_Grade4 = 104,
    RandomEquip_Grade5 = 105,

    OfflineSecondAdventure = 1001,
    SkinCostume = 1002,
    SkinItem = 1003,

    // Bought once and owned for good.
    SkipAdsFairy = 2001,
    SkipAdsAll = 2002,
    BonusOfflineSecond = 2003,
    SkipFactoryUpgrade = 2004,
    SkipAdsDayPass = 2005,
    BonusRaidTicketMax = 2006,
    HeroPass = 2007,
    UnlimitGear = 2008,
    BonusPvPTicketMax = 2009,
    TimeVacation = 2010,
    VacationMedal = 2011,
    BonusBossChallengeTicketMax = 2012,
    BonusBossChallengeRelic = 2013,
    MaxPackage = 2014,
};

struct RewardData final {
    eRewardType rewardType = eRewardType::None;
    int rewardAmount = 0;  // For a skin, its key as a number.
    std::string itemKey;   // The row of a stone, gear or item.

    bool operator==(const RewardData&) const = default;
};
