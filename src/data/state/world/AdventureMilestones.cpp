/*
 * Works out the map's numbers from plain arguments, and settles a claim by changing the milestone
 * and the player's data in memory. A claim sets its mark, looks up the milestone's row and then
 * goes one of three ways: a skill book is collected, a kind on the granted list goes to AddReward,
 * and other kinds are returned for showing alone. Nothing here writes the save.
 */
#include "data/state/world/AdventureMilestones.h"

#include <algorithm>

#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/world/StageData.h"
#include "data/tables/records/BattleTables.h"
#include "data/tables/records/ProgressTables.h"

namespace AdventureMilestones {

namespace {

// The reward kinds that the map grants itself; the others it only shows.
bool IsGrantedByMap(eRewardType type) {
    using enum eRewardType;
    // A kind that is not listed falls to the default, so a new one is shown but not paid until it
    // gets a case here.
    switch (type) {
        case Jewel:
        case NormalEquipment:
        case HighEquipment:
        case WeaponCoin:
        case HelmetCoin:
        case OfflineSecondAdventure: return true;
        default: return false;
    }
}

// A skill book teaches the skill that the milestone's world unlocks, and counts as one more draw.
Claim ClaimSkillBook(const TableAdventureItemData& row) {
    const TableSkillData* found = nullptr;
    for (const TableSkillData& skill : DataManager::GetTableSkillData()) {
        // The first match in table order wins, so the order of the rows decides if two skills name
        // the same world.
        if (skill.unlockWorld == row.worldMapNum) {
            found = &skill;
            break;
        }
    }
    if (!found) return {};
    Claim claim{.kind = Claim::Kind::SkillBook, .reward = {eRewardType::SkillBook, 1}};
    claim.skill = std::make_shared<SkillData>(found->Key);
    claim.skillBefore = GameData_SkillData_Extensions::Collect(claim.skill);
    UserData& user = DataManager::UserData();
    user.skillDrawCount = SaturateAdd(user.skillDrawCount, 1);
    return claim;
}

}  // namespace

int ListedWorldCount(int bestWorldIndex, int maxWorld) {
    // The index counts from 0, so adding 2 gives the worlds reached plus one more. With 10 worlds,
    // index 0 lists 2, and index 9 would list 11 but is cut to 10. maxWorld must not be negative,
    // as std::clamp needs its bounds in order.
    return std::clamp(bestWorldIndex + 2, 0, maxWorld);
}

bool IsReached(int bestStage, int milestoneStage) {
    return bestStage - 1 >= milestoneStage;
}

bool IsBoss(int milestoneStage) {
    return milestoneStage % GameData::MaxStage == 0;
}

int MarkerStep(int currentStage, int worldNum, int maxWorld) {
    constexpr int steps = GameData::MaxStage;
    // In C++ the remainder takes the sign of the left operand, hence the second addition for a
    // negative stage. If MaxStage were 10, stage 23 would give 3, while stage 20 would wrap to 0
    // and be moved to step 10 below.
    const int wrapped = (currentStage % steps + steps) % steps;
    return worldNum > maxWorld || wrapped == 0 ? steps : wrapped;
}

Claim ClaimMilestone(AdventureItemData& milestone) {
    if (milestone.isReward) return {};
    // Marked before anything is paid, so a repeated call ends at the check above.
    milestone.isReward = true;
    const TableAdventureItemData* row = DataManager::GetTableAdventureItemData(milestone.Key);
    if (!row) return {};
    const auto type = static_cast<eRewardType>(row->adventureRewardType);
    if (type == eRewardType::SkillBook) return ClaimSkillBook(*row);
    const RewardData reward{type, row->rewardCount};
    if (!IsGrantedByMap(type)) return {.kind = Claim::Kind::ShownOnly, .reward = reward};
    DataManager::GameData().AddReward(reward);
    return {.kind = Claim::Kind::Granted, .reward = reward};
}

}  // namespace AdventureMilestones
