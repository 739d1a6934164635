// The live record of a unit on the battlefield; it is made with the unit, dropped with it, and never saved.
#pragma once

#include <string>
#include <string_view>

#include "data/state/IGameData.h"
#include "data/state/ability/AbilityData.h"
#include "data/state/ability/ElementalData.h"

struct UnitData : IGameData {
    std::string Guid;  // Names the unit in the registry.
    AbilityData ability;

    explicit UnitData(std::string_view key = {});
    virtual ~UnitData() = default;
};

// The gold statue that a skill makes of a monster.
struct EldoradoData final : UnitData {
    Infinite rewardGold;

    using UnitData::UnitData;
};

// The support robot.
struct RobokingData final : UnitData {
    using UnitData::UnitData;
};

struct ZombieData final : UnitData {
    ElementalData elementalData = ElementalData::Normal();

    using UnitData::UnitData;
};
