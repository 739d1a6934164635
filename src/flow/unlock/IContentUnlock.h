// The features that open as the player progresses, and what a widget of such a feature offers.
#pragma once

class Node;

enum class eContentUnlock {
    None = 0,
    Shop = 1,
    Merge = 2,
    Skill = 3,
    AdventureMap = 4,
    Training = 5,
    UIStageSkill = 6,
    UIRebirth = 7,
    UIFactoryManagement = 8,
    UIFactoryUpgrade = 9,
    JewelMiner = 10,
    AutoMerge = 11,
    MergeCollection = 12,
    WorldMap = 13,
    TimeTravel = 14,
    Raid = 15,
    GoldGear = 16,
    UIStageQuest = 17,
    WorldMapSkill = 18,
    UIBooster = 19,
    WorldMapPvP = 20,
    SuperMerge = 21,
    Tab = 22,
    VacationPack = 23,
    BossChallenge = 24,
    Relic = 25,
};

// Only components implement it. They register with ContentUnlockManager::AssignIContentAccess when they start.
class IContentUnlock {
public:
    virtual bool IsContentUnlockable() const = 0;
    virtual void SetUnlock() = 0;
    virtual void SetLock() = 0;
    // What the unlock popup presents; may be null.
    virtual Node* GetRectTransform() const = 0;

protected:
    ~IContentUnlock() = default;
};
