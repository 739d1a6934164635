// The lines bought in this run, as the factory shows them. Each goes to the diary when it is first seen bought, whether
// the bot bought it or a lesson's hole did, and a vacation, which takes the lines back, starts the count again.
#pragma once

#include <set>
#include <string>

#include "playtest/bot/Lookout.h"

class Roster final : public Lookout {
public:
    void See(Player& player, const Sight& screen) override;

private:
    // By their shown names.
    std::set<std::string> bought;
};
