// What the world map has shown open so far: each place is written to the diary as "<name>-open" the first time that
// any visit to the map finds it open, which dates its opening to within a few minutes.
#pragma once

#include <set>
#include <string>

#include "playtest/bot/Player.h"

class Scout final {
public:
    void Survey(Player& player, const Sight& map);

private:
    std::set<std::string, std::less<>> found;
};
