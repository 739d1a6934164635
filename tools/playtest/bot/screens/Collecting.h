// The relic tab beside the training: each relic that can rise a level does so with runes, and the relic shop's free
// offers, its rune offers, its relic pieces for the jewels above the savings, and its video ones for a player who
// watches them, are taken.
#pragma once

#include "playtest/bot/Habit.h"

class Savings;

class Collecting final : public Habit {
public:
    explicit Collecting(const Savings& savings) : savings(savings) {}
    std::string_view Name() const override { return "relics"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    void Shop(Player& player);
    Sight JewelOffer(const Sight& shop) const;

    const Savings& savings;
    Reminder visit{20 * 60};
};
