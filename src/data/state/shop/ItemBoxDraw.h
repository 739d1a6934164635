// The draw of the shop's item boxes: which of the player's items a box picks, the grade it rolls for each, and what
// the player keeps. The first draws follow fixed rules, on which the item-draw tutorial relies.
#pragma once

#include <memory>
#include <vector>

#include "data/state/IGameData.h"

class GameData;
enum class eRewardType;
struct ItemData;

namespace ItemBoxDraw {

// `count` of the player's own records of bought hero classes; fewer when there are none to pick from.
RecordList<ItemData> GetRewardItemDataList(GameData& game, eRewardType box, int count);
// A new grade for each pick, index for index. Raises the box's draw count once a roll.
RecordList<ItemData> GetNewRewardItemDataList(GameData& game, eRewardType box, const RecordList<ItemData>& picks);
// A better grade replaces the owned item, anything else becomes weapon or helmet coins; in order, so a second result
// on one item meets what the first has written. Counts the quests and saves. True when any item became better.
bool SaveItemData(GameData& game, eRewardType box, const RecordList<ItemData>& picks,
                  const RecordList<ItemData>& results);
// One result: the owned item takes a better grade, or the result becomes its coins. True when the item became better.
bool KeepOrPayCoins(GameData& game, ItemData& pick, const ItemData& result);

}  // namespace ItemBoxDraw
