// A package bonus as the first two save layouts kept it. Only the migration reads these.
#pragma once

class Archive;

enum class eShopItemRewardType {
    None = 0,
    FreeAdsFairy = 1,
    Jewel = 2,
    FreeAdsAll = 3,
    BonusOfflineSecond = 4,
    NormalItemBox = 5,
    HighItemBox = 6,
    SkillBook = 7,
    HeroSkin = 8,
    TimeTicket_02H = 9,
    TimeTicket_12H = 10,
    TimeTicket_48H = 11,
    FreeFactoryFreeUpgrade = 12,
    BonusMedal = 13,
    BonusMergePieceDiscovery = 14,
    BonusBooster = 15,
    BonusManaMax = 16,
    AdsSkipDayPass = 17,
};

struct PackageInfoData final {
    ::eShopItemRewardType eShopItemRewardType = ::eShopItemRewardType::None;
    int packageValue = 0;

    void Serialize(Archive& archive);
};
