/*
 * Keeps the player's team in two matching lists: the picked lines, one per slot, and a set of
 * entries that tie a class to a slot. A reroll marks the slot's old entry as changed instead of
 * removing it, so the set also remembers which classes were used. UpdateFactoryData then copies
 * the unmarked entries into the picked lines, and must follow any change to the set.
 */
#include "modes/colosseum/rules/ColosseumTeam.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/pvp/PvPData.h"

using namespace TableKeys;

namespace {

// Draws enough to find a missing class among a dozen lines, without ever looping for long.
constexpr int kRerollDraws = 128;

int TeamSize() {
    return DataManager::GetDefineInt(Define_PVP_PICK_HERO_COUNT);
}

bool InTeamSet(const UserData& user, eClassType classType) {
    return std::ranges::any_of(user.PvPTeamSet, [&](const auto& entry) { return entry->ClassType == classType; });
}

bool TakeNewClass(UserData& user, int slot) {
    const auto& lines = DataManager::GameData().FactoryLineDataList();
    for (int draw = 0; draw < kRerollDraws; ++draw) {
        const auto drawn = FactoryDataExtensions::GetRandomData(lines);
        if (!drawn) return false;
        // Marked entries count as well, so a class that was rerolled away is not drawn here again.
        if (InTeamSet(user, drawn->classType)) continue;
        user.PvPTeamSet.push_back(std::make_shared<PvPTeamData>(slot, drawn->classType));
        return true;
    }
    return false;
}

// Brings back a hero that an earlier reroll replaced.
void TakeReplacedClass(UserData& user, int slot) {
    if (user.PvPTeamSet.empty() || slot >= std::ssize(user.pvpPickHero)) return;
    // Reroll has just marked the slot's present class as changed too, so it must be told apart
    // here or the reroll could hand back the same hero. The picked lines still hold it, because
    // they are updated only afterwards.
    const eClassType current = user.pvpPickHero[slot]->classType;
    for (int draw = 0; draw < kRerollDraws; ++draw) {
        const auto& entry = ListExtensions::Random(user.PvPTeamSet);
        if (entry->ClassType == current || !entry->Change) continue;
        entry->Index = slot;
        // Clearing the mark makes the entry count again, now for this slot. If no draw finds one,
        // the slot has no unmarked entry and keeps the line it holds.
        entry->Change = false;
        return;
    }
}

}  // namespace

namespace ColosseumTeam {

void Prepare(UserData& user) {
    if (std::ssize(user.pvpPickHero) < TeamSize()) {
        // Only the lines are drawn here. The set is built by the first UpdateFactoryData after
        // this, which has to happen before a reroll: otherwise the set would still be too short
        // after it, and the rebuild would drop the new entry.
        FactoryDataExtensions::SetPvPHero(user.pvpPickHero);
    } else {
        UpdateFactoryData(user);
    }
}

void UpdateFactoryData(UserData& user) {
    if (std::ssize(user.PvPTeamSet) < TeamSize()) {
        user.PvPTeamSet.clear();
        for (int slot = 0; slot < std::ssize(user.pvpPickHero); ++slot)
            user.PvPTeamSet.push_back(std::make_shared<PvPTeamData>(slot, user.pvpPickHero[slot]->classType));
    }
    // Only the entries applied count towards the stop: a rerolled slot's old entry stays in the set.
    int applied = 0;
    for (const auto& entry : user.PvPTeamSet) {
        // With classes A, B and C and slot 1 rerolled to D, the set reads A, B (changed), C, D.
        // Stopping after three entries would miss D; stopping after three applied ones reaches it.
        if (applied >= std::ssize(user.pvpPickHero)) break;
        if (entry->Change) continue;
        const auto line = DataManager::GameData().GetFactoryLineData(entry->ClassType);
        if (line && entry->Index >= 0 && entry->Index < std::ssize(user.pvpPickHero))
            user.pvpPickHero[entry->Index] = line;
        ++applied;
    }
}

void Reroll(UserData& user, int slot) {
    if (slot < 0 || slot >= std::ssize(user.PvPChange)) return;
    user.PvPChange[slot] = true;
    // The old entries are marked before a new one is added, as the new entry has the same slot and
    // would otherwise be marked with them.
    for (const auto& entry : user.PvPTeamSet) {
        if (entry->Index == slot) entry->Change = true;
    }
    if (!TakeNewClass(user, slot)) TakeReplacedClass(user, slot);
    UpdateFactoryData(user);
}

}  // namespace ColosseumTeam
