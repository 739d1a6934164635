// The opponent a colosseum matching invents on the device: three heroes of different classes, dressed by the rating
// table's row for the player's trophies, with a made-up name, rating and win streak.
#pragma once

#include <string_view>

struct FactoryLineData;
struct TablePvPRatingData;
struct UserData;

namespace ColosseumOpponent {

// Draws the opponent's classes into `pvpAIHero`, undressed and in random order, and sets their power from the rating
// row, which it answers (null only when the table is empty).
const TablePvPRatingData* DrawTeam(UserData& user);
// The row for the player's rating step plus a random step that the current streak leans on.
const TablePvPRatingData* RatingRow(const UserData& user);
// Gives the line a random costume and a new weapon and helmet of the row's levels, grades and skin chances.
void Dress(FactoryLineData& line, const TablePvPRatingData& row);
// The chance that an item whose skin has this key wears it: poison, frost and fire skins each have their own.
float SkinChance(const TablePvPRatingData& row, std::string_view itemSkinKey);
// The match is made: its ticket is spent and the opponent gets a name, a rating and a win streak.
void OnMatchMade(UserData& user);

}  // namespace ColosseumOpponent
