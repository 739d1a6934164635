// The currencies that prices and rewards name, and the bonuses that can apply to gold.
#pragma once

enum class eCoinType {
    Gold = 0,
    Jewel = 1,
    Weapon = 2,
    Helmet = 3,
    NormalPiece = 4,
    HighPiece = 5,
    Medal = 6,
    MP = 7,
    RaidJewel = 8,
    RaidColdJewel = 9,
    RaidPoisionJewel = 10,
    RaidFireJewel = 11,
    RaidTicket = 12,
    Crown = 13,
    Rune = 14,
};

enum class eAddGoldType { None = 0, Booster = 1, Training = 2, MergeCollection = 4, SkinSet = 8, Gear = 16, All = 31 };

constexpr eAddGoldType operator|(eAddGoldType a, eAddGoldType b) {
    return static_cast<eAddGoldType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(eAddGoldType flags, eAddGoldType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}
