// The shop tab, from the top down: the daily deals and gear offers that the spare jewels cover, the free and token
// draws of the item boxes, and for a player who watches videos, the video draw and the video jewels. Cash offers are
// never touched.
#pragma once

#include "playtest/bot/Habit.h"

class Shopping final : public Habit {
public:
    std::string_view Name() const override { return "shop"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    // The free draw comes back every hour; the deals change once a day.
    Reminder visit{10 * 60};
};
