// The stations of a factory line, and the answers of the merge board.
#pragma once

// A machine record that carries no item keeps `None`.
enum class eMachineType { None = 0, Enter = 1, Helmet = 2, Weapon = 3, Exit = 4 };

enum class eMergeResult { Success = 0, Fail = 1, NotEnoughPiece = 2, FullSlot = 3, NotMergeStone = 4 };
