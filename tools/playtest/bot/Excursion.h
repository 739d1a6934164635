// A habit that goes out to one place of the world map, now and then once the map shows it open. Each visit is written
// to the diary as "<name>-visit", and the scout notes on the way what the map shows open.
#pragma once

#include "playtest/bot/Habit.h"

class Scout;

class Excursion : public Habit {
public:
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) final;

protected:
    Excursion(Scout& scout, std::string_view place, double interval) : scout(scout), place(place), visit(interval) {}

    // Plays the place, which is open in front; may end on any screen.
    virtual void Play(Player& player) = 0;

private:
    Scout& scout;
    std::string_view place;
    Reminder visit;
};
