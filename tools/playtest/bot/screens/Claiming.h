// Collecting the rewards of quests and achievements, when the quest button shows its mark.
#pragma once

#include "playtest/bot/Habit.h"

class Claiming final : public Habit {
public:
    std::string_view Name() const override { return "quests"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    Reminder visit{180};
};
