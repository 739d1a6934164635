// The rules of the adventure map's milestones: which worlds it lists, where its marker stands, and what a claim pays.
#pragma once

#include <memory>

#include "data/state/reward/RewardData.h"

struct AdventureItemData;
struct SkillData;
struct TableAdventureItemData;

namespace AdventureMilestones {

// How many pages are listed: the worlds reached so far and the next one, within the last world.
int ListedWorldCount(int bestWorldIndex, int maxWorld);
// A milestone opens once the best stage has gone past it, not when it is reached.
bool IsReached(int bestStage, int milestoneStage);
// The last stage of each world holds its world boss.
bool IsBoss(int milestoneStage);
// The step, 0 to MaxStage, at which the marker stands on its world's path: the last stage of a world and any stage
// past the last world stand at the path's end.
int MarkerStep(int currentStage, int worldNum, int maxWorld);

// What a claim hands out, to be revealed.
struct Claim final {
    enum class Kind { Nothing, Granted, ShownOnly, SkillBook };
    Kind kind = Kind::Nothing;
    RewardData reward;
    // For a skill book: the skill won, and a copy of the owned one before it rose (null for a first copy).
    std::shared_ptr<SkillData> skill, skillBefore;
};

// Marks the milestone claimed and grants what its row pays; a milestone claimed already pays nothing. The caller saves
// at once, so that the mark and the goods reach the save together.
Claim ClaimMilestone(AdventureItemData& milestone);

}  // namespace AdventureMilestones
