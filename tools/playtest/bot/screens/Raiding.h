// The raid: the day's free die, a run for each ticket held on the highest field open, and for each hero the raid shop's
// offers that the raid jewels and crystals which the runs bring now cover.
#pragma once

#include "playtest/bot/Excursion.h"

class Raiding final : public Excursion {
public:
    explicit Raiding(Scout& scout) : Excursion(scout, "ButtonRaid", kVisitSeconds) {}
    std::string_view Name() const override { return "raid"; }

private:
    // Tickets come back at midnight; a visit now and then also finds those that quests paid.
    static constexpr double kVisitSeconds = 20 * 60;

    void Play(Player& player) override;
};
