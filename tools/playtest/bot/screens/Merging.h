// A visit to the merge board: making stones, pairing them, and now and then spending one on an item; for a player who
// watches videos, the super merge whenever it is ready.
#pragma once

#include "playtest/bot/Habit.h"

class Merging final : public Habit {
public:
    std::string_view Name() const override { return "merge"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    bool Forge(Player& player, const Sight& board);

    Reminder visit{75};
    Reminder forging{200};
    // Stones go to the heroes in turn.
    int forged = 0;
};
