// A visit to the skill screen: drawing while the jewels above the savings last, and filling the empty slots.
#pragma once

#include "playtest/bot/Habit.h"

class Savings;

class Studying final : public Habit {
public:
    explicit Studying(const Savings& savings) : savings(savings) {}
    std::string_view Name() const override { return "skills"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    bool Draw(Player& player);

    const Savings& savings;
    Reminder visit{300};
};
