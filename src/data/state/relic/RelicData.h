// A permanent bonus levelled with pieces and runes. The last relic, the star, raises the level of all the others.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enums/RelicEnums.h"
#include "data/state/IGameData.h"

struct TableRelicData;

struct RelicData final : IGameData {
    int level = 0;
    int count = 0;        // Pieces held; below 0 when the first pieces did not cover the first level.
    bool isOpen = false;  // The reveal of its first piece has been shown.

    RelicData() = default;
    explicit RelicData(std::string_view key);

    const TableRelicData* TableData() const;

    void Serialize(Archive& archive);
};

namespace GameData_Relic_Extensions {

// Whether this is the star relic.
bool IsSuper(const RelicData& relic);
// Whether the player owns it.
bool IsValid(const RelicData& relic);

// The pieces, and the runes, that the next level costs.
int GetRelicPrice(const RelicData& relic);
int GetRunePrice(const RelicData& relic);
bool IsMaxLevel(const RelicData& relic);
bool IsLevelUp(const RelicData& relic);
void AddLevel(RelicData& relic);
// The first pieces also give the first level.
void Add(RelicData& relic, int pieces);

// The star's bonus levels count even for a relic that is not owned.
float GetEffectValue(const RelicData& relic);
float GetEffectValue(const RelicData& relic, int level);
std::string GetEffectValueText(const RelicData& relic);
std::string GetEffectValueText(const RelicData& relic, int level);
std::string GetNextEffectValueText(const RelicData& relic);

// The neighbouring owned relic, wrapping round; the relic itself when there is no other.
std::shared_ptr<RelicData> GetNextRelicData(const RelicData& relic);
std::shared_ptr<RelicData> GetPrevRelicData(const RelicData& relic);

}  // namespace GameData_Relic_Extensions
