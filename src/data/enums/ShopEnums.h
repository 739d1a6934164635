// What the shop sells, what it is paid with, and the two tracks of the hero pass.
#pragma once

enum class eShopItemType {
    None = 0,
    Jewel = 1,
    ItemBox = 2,
    StaticPackage = 3,
    FloatingPackage = 4,
    TimeTicket = 5,
    JewelPackage = 6,
    AdsSkipPackage = 7,
    HeroPackage = 8,
    Daily = 9,
    RaidJewel = 10,
    RaidGood = 11,
    RaidTicketPackage = 12,
    RaidPackage = 13,
    GoldGear = 14,
    HeroPass = 15,
    HeroLeague = 16,
    BossChallengeTicket = 17,
    BossChallengeRelic = 18,
    RelicDaily = 20,
    RelicPackage = 21,
};

enum class eShopItemPriceType {
    None = 0,
    Gold = 1,
    Jewel = 2,
    Cash = 3,
    AD = 4,
    RaidJewel = 5,
    RaidGoods = 6,
    Rune = 7
};

// Which rewarded videos a right to skip them covers.
enum class eRewardAdsType { None = 0, Fairy = 1, All = 2 };

// The jewel piles of the shop, smallest first.
enum class eShopJewelType { Handful = 1, Mound = 2, Sack = 3, Barrel = 4, Box = 5, Wagon = 6 };

enum class PASS_TYPE { FREE = 0, HERO_PASS = 1 };
