// Tapping the monster, casting at bosses and calling a lost boss back. It also keeps the score of stages, losses,
// levels and the goals that the guide's banner shows.
#pragma once

#include "playtest/bot/Habit.h"

class Fighting final : public Habit {
public:
    std::string_view Name() const override { return "battle"; }
    bool IsDue(const Player&, const Sight&) const override { return true; }
    void Follow(Player& player) override;

private:
    void KeepScore(Player& player, const Sight& screen);

    Reminder retry{60};
    // Put off for as long as no boss is seen: one that falls sooner is not worth the mana.
    Reminder casting{6};
    Figure stage = 0;
    Figure playerLevel = 0;
    std::string goal;
    bool wasLost = false;
};
