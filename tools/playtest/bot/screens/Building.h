// A round of the factory: down to see what is for sale, setting off each turbo, then up again buying levels.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "playtest/bot/Habit.h"

class Roster;

class Building final : public Habit {
public:
    explicit Building(Roster& roster) : roster(roster) {}
    std::string_view Name() const override { return "factory"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    // The lines that work, by their shown names.
    using Lines = std::set<std::string>;

    Lines WalkDown(Player& player);
    void WalkUp(Player& player, Lines waiting);
    void BuyNewLines(Player& player);
    // Gold a second since the last round ended, none when it has not grown.
    Figure Income(const Player& player, Figure gold) const;

    Roster& roster;
    Reminder round{15};
    // What the next line costs, once the player's level allows it.
    std::optional<Figure> offer;
    // When the last round ended, and the gold then.
    std::pair<double, Figure> lastRound{0, 0};
};
