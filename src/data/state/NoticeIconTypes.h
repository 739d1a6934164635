// The "something to do here" marks: where they sit and what they show.
#pragma once

enum class eNoticeIconMarkType { None = 0, Notice = 1, New = 2 };

enum class eNoticeIconType {
    None = 0,
    SkillTab = 1,
    MergeTab = 2,
    WorldTab = 3,
    TrainingTab = 4,
    ShopTab = 5,
    WorldAdsReward = 6,
    WorldAdventure = 7,
    WorldJewelMiner = 8,
    SkillDraw = 9,
    WorldMapTab = 10,
    WorldQuest = 11,
    WorldMapRaid = 12,
    WorldMapPvP = 13,
    BossChallenge = 14,
    TrainingSubTab = 15,
    RelicSubTab = 16,
    Count = 17,
};

constexpr eNoticeIconMarkType NoticeIf(bool isDue) {
    return isDue ? eNoticeIconMarkType::Notice : eNoticeIconMarkType::None;
}
