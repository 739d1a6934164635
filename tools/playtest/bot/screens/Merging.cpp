/*
 * Spends a visit of limited length turning the merge board over: a new stone while there is room,
 * else a merge of two equal ones, else a stone given to the furnace. The board is looked at again
 * before each step, since the last one changed it. The count of stones forged lives on between
 * visits and picks both the next stone and the hero who gets it.
 */
#include "playtest/bot/screens/Merging.h"

#include "playtest/bot/Popups.h"
#include "playtest/bot/World.h"

namespace {

constexpr double kLongestVisitSeconds = 30;
constexpr int kHeroesInTurn = 4;

Figure StepOf(const Sight& stone) {
    return ReadFigure(stone["Picture"].Picture());
}

// The best first.
std::vector<Sight> StonesOn(const Sight& board) {
    std::vector<Sight> stones = board.All("MergeItem");
    // A step of zero marks an item that is not counted as a stone.
    std::erase_if(stones, [](const Sight& stone) { return StepOf(stone) == 0; });
    std::ranges::stable_sort(stones, std::greater(), StepOf);
    return stones;
}

bool MergePair(Player& player, const Sight& board) {
    const std::vector<Sight> stones = StonesOn(board);
    // Sorting has put equal steps side by side, so the first match is the best pair: steps 5, 4,
    // 4, 2, 2 merge the 4s and note a 5.
    const auto pair = std::ranges::adjacent_find(stones, {}, StepOf);
    if (pair == stones.end()) return false;
    const Figure step = StepOf(*pair) + 1;
    if (!player.Drag(pair[1], pair[0])) return false;
    player.Note("merge", step);
    return true;
}

bool IsFull(const Sight& board) {
    return board.All("MergeItem").size() >= board.All("MergeSlot").size();
}

bool MakeStone(Player& player, const Sight& board) {
    const Sight button = board["ButtonCreate"];
    return !IsFull(board) && button["TextReinforce"].Amount() > 0 && player.Tap(button);
}

// For a player who watches videos: the super merge, a video's worth of merging at once, whenever it is ready.
void SuperMerge(Player& player, const Sight& board) {
    const Sight button = board["BtnSuper"];
    if (button["EnableSuper"] && player.Watch(button)) player.Note("super-merge");
}

}  // namespace

bool Merging::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && World::IsTabOpen(screen["TabMerge"]);
}

void Merging::Follow(Player& player) {
    player.Note("merge-board");
    player.Tap(player.Look()["TabMerge"]);
    player.LetSettle();
    SuperMerge(player, World::Attend(player));
    for (const double end = player.Now() + kLongestVisitSeconds; player.Now() < end;) {
        const Sight board = World::Attend(player);
        if (MakeStone(player, board) || MergePair(player, board)) continue;
        // Reached when nothing could be made or merged. Only a full board forces a forging; with
        // room left, the visit's loop ends.
        if (!IsFull(board) || !Forge(player, board)) break;
    }
    if (forging.IsDue(player)) Forge(player, World::Attend(player));
    visit.Reset(player);
}

// Every other time the best stone is spared, since two of them make a discovery.
bool Merging::Forge(Player& player, const Sight& board) {
    const std::vector<Sight> stones = StonesOn(board);
    // Two are needed, as the second best may be the one picked below.
    if (stones.size() < 2) return false;
    const Sight& stone = stones[forged % 2 == 0 ? 1 : 0];
    const Figure step = StepOf(stone);
    if (!player.Drag(stone, board["Furnace"]["Mouth"])) return false;
    player.LetSettle();

    const auto offer = [&] { return player.Look()["UIMergePopupReinforce"]; };
    // With six forged before, 6 % 4 gives two taps, so the third hero shown gets the stone.
    for (int turn = 0; turn < forged % kHeroesInTurn; ++turn) player.Tap(offer()["ButtonNext"]);
    const bool isSpent = player.Tap(offer()["ButtonNormal"]);
    if (isSpent) player.Note("forge", step);
    // Counted even when the button took no tap, so the next try moves on to another hero.
    ++forged;
    forging.Reset(player);
    Popups::Dismiss(player);
    return isSpent;
}
