// The boss challenge: each boss's free first entry, which pays its relic, and then a ticket's run at the strongest
// boss open, for the chests that it pays. Once the tickets are gone, a player who watches videos gets one for each
// video that the ticket shop still offers.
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
