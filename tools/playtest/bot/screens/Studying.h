// A visit to the skill screen: drawing while the jewels last, and filling the empty slots.
#pragma once

#include "playtest/bot/Habit.h"

class Studying final : public Habit {
public:
    std::string_view Name() const override { return "skills"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    Reminder visit{300};
};
