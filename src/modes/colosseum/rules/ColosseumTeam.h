// The player's colosseum team: three of the player's own lines, drawn for the day, whose slots can each be rerolled
// once.
#pragma once

struct UserData;

namespace ColosseumTeam {

// Draws a team when there is none yet, else points the team at the player's current line records.
void Prepare(UserData& user);
// Each slot that no reroll has replaced holds the player's line of its class, as that line stands now.
void UpdateFactoryData(UserData& user);
// Gives the slot a class the team has not had yet or, failing that, one an earlier reroll replaced. The slot's reroll
// is used up whatever is found.
void Reroll(UserData& user, int slot);

}  // namespace ColosseumTeam
