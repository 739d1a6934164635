// What the merge tutorial asks of the board: its cells, the section that takes stones, and the stone making.
#pragma once

#include <string>

#include "engine/base/Math.h"

class MergeItem;
class MergeSlot;
class Node;
class StageStateMerge;
class TutorialFocusObject;

namespace MergeTutorialBoard {

inline constexpr Vec2Int kFirstCell{0, 0};
inline constexpr Vec2Int kSecondCell{0, 1};

/// The marker of the section that spends stones on hero items; null when the screen lacks it.
TutorialFocusObject* Section();
/// Whether the section takes dropped stones.
void SetSectionTakesDrops(bool isTaking);
MergeItem* StoneOn(const StageStateMerge& board, Vec2Int cell);
/// A stone of that key made on the cell, paid with a piece, and shown as the board shows a new stone.
void MakeStone(Vec2Int cell, const std::string& key);

}  // namespace MergeTutorialBoard
