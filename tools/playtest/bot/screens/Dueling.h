// The colosseum: a nickname the first time, a match for each ticket, and the hero pass's free rewards after. A player
// who watches videos also swaps the day's weakest hero for one, and fights on for each video match offered.
#pragma once

#include "playtest/bot/Excursion.h"

class Dueling final : public Excursion {
public:
    explicit Dueling(Scout& scout) : Excursion(scout, "ButtonBattle", kVisitSeconds) {}
    std::string_view Name() const override { return "colosseum"; }

private:
    // Tickets refill through the day.
    static constexpr double kVisitSeconds = 30 * 60;

    void Play(Player& player) override;
};
