// The boss challenge: each boss's free first entry, which pays its relic, and then a ticket's run at the strongest
// boss open, for the chests that it pays.
#pragma once

#include "playtest/bot/Excursion.h"

class Challenging final : public Excursion {
public:
    explicit Challenging(Scout& scout) : Excursion(scout, "ButtonBossChallenge", kVisitSeconds) {}
    std::string_view Name() const override { return "boss-challenge"; }

private:
    static constexpr double kVisitSeconds = 20 * 60;

    void Play(Player& player) override;
};
