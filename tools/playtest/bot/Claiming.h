// Collecting the rewards of quests and achievements, when the quest button shows its mark.
#pragma once

#include "playtest/bot/Habit.h"

class Claiming final : public Habit {
public:
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    Reminder visit{180};
};
