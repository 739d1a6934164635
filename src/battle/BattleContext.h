// What units ask about the game around them. Each answer is null or false where there is no such thing, as in the
// balance test, which runs without game states.
#pragma once

class Infinite;
class Node;
class UIBaseStageStateBattleField;

namespace BattleContext {

// Of the mode being played, or else of the world.
UIBaseStageStateBattleField* Screen();
bool IsColosseum();

// Whether the player is watching the world's battle, or any battle, and so should hear it.
bool IsWorldAudible();
bool IsBattleAudible();

// Where flying gold and mana land.
Node* GoldCounter();
Node* ManaCounter();
// Has the world's screen show the gold that was just added, if the player is there.
void ShowGoldGained();
// Adds gold whose bonuses are counted in already, and shows it.
void PayGold(const Infinite& gold);

}  // namespace BattleContext
