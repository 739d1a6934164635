// The gold gears held, from the gear token beside the battle: each is put to use as soon as it is held, since the bot
// is always there to spend the gold that it multiplies.
#pragma once

#include "playtest/bot/Habit.h"

class Gearing final : public Habit {
public:
    std::string_view Name() const override { return "gears"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    // Gears come from the shop's offers and the quests; the shortest runs a minute, and a look costs little.
    Reminder visit{5 * 60};
};
