// The places the player can be in. The first six are the tabs of the tab bar, in order.
#pragma once

enum class eGameState {
    None = -1,
    WorldMap = 0,
    Skill = 1,
    Merge = 2,
    World = 3,
    Training = 4,
    Shop = 5,
    Raid = 10,
    Colosseum = 11,
    BossChallenge = 12,
};
