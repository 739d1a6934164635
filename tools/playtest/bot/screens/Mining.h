// The jewel mine on the world map: collecting what it has dug, doubled by a video for a player who watches them.
#pragma once

#include "playtest/bot/Excursion.h"

class Mining final : public Excursion {
public:
    explicit Mining(Scout& scout) : Excursion(scout, "ButtonJewelMine", kVisitSeconds) {}
    std::string_view Name() const override { return "mine"; }

private:
    // The mine holds ten jewels; this is well before it fills.
    static constexpr double kVisitSeconds = 45 * 60;

    void Play(Player& player) override;
};
