// A round of the factory: down to see what is for sale, setting off each turbo, then up again buying levels.
#pragma once

#include <set>

#include "playtest/bot/Habit.h"

class Building final : public Habit {
public:
    std::string_view Name() const override { return "factory"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    // The lines that work, by their shown names.
    using Lines = std::set<std::string>;

    Lines WalkDown(Player& player);
    void WalkUp(Player& player, Lines waiting);
    void ConsiderNewLine(Player& player, const Sight& screen, int owned);
    void NoteLines(Player& player, int owned);

    Reminder round{15};
    // What the next line costs, once the player's level allows it.
    std::optional<Figure> offer;
    // The lines that the diary has been told of in this run.
    int noted = 0;
};
