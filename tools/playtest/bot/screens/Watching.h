// For a player who watches videos only: the map's video rewards whenever one is ready, and the booster whenever it has
// run out. Every other video is watched where it is offered, by the habit that meets it.
#pragma once

#include "playtest/bot/Habit.h"

class Watching final : public Habit {
public:
    std::string_view Name() const override { return "videos"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    void Boost(Player& player);
    void TakeVideoReward(Player& player);

    Reminder boost{60};
    Reminder reward{10 * 60};
};
