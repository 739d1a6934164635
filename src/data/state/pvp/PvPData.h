// The colosseum line-up, and the grades that decide how strong a generated opponent is.
#pragma once

#include "data/enums/HeroEnums.h"

class Archive;
struct UserData;

struct PvPTeamData final {
    PvPTeamData() = default;
    PvPTeamData(int index, eClassType classType) : Index(index), ClassType(classType) {}

    int Index = 0;
    bool Change = false;
    eClassType ClassType = eClassType::None;

    void Serialize(Archive& archive);
};

namespace PvPGradeDataExtensions {

// The rating row that the player's trophies have reached.
int GetPvPRatingGrade(const UserData& user);
// A random offset from that row, weighted by the player's streak of wins or losses.
int GetPvPGrade(const UserData& user);

}  // namespace PvPGradeDataExtensions
