// The adventure map: claiming each milestone that the best stage has passed, wherever it lies on the trail.
#pragma once

#include "playtest/bot/Excursion.h"

class Adventuring final : public Excursion {
public:
    explicit Adventuring(Scout& scout) : Excursion(scout, "ButtonAdventureMap", kVisitSeconds) {}
    std::string_view Name() const override { return "adventure"; }

private:
    // Milestones lie fifteen stages apart or so, and a run passes them in minutes.
    static constexpr double kVisitSeconds = 15 * 60;

    void Play(Player& player) override;
};
