// Whether a tutorial has been finished. Its key is the row of the tutorial's first page.
#pragma once

#include "data/state/IGameData.h"

enum class eTutorialState {
    None = 0,
    FactoryPurchase = 1,
    FactoryUpgrade = 2,
    GoldGear = 3,
    ItemDraw = 4,
    FactoryManagement = 5,
    Merge = 6,
    Skill = 7,
    Quest = 8,
    AdventureMap = 9,
    Training = 10,
    Vacation = 11,
    TurboBooster = 12,
    VacationBooster = 13,
    ItemPromotion = 14,
    WorldMap = 15,
    PvP = 16,
    Clicker = 17,
};

struct TutorialData final : IGameData {
    bool isComplete = false;
    eTutorialState tutorialState = eTutorialState::None;

    void Serialize(Archive& archive);
};
