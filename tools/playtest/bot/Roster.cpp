#include "playtest/bot/Roster.h"

#include <algorithm>

#include "playtest/bot/Player.h"

void Roster::See(Player& player, const Sight& screen) {
    const std::vector<Sight> lines = screen.All("FactoryLine");
    // A line's lock shows its name too: one that was bought and stands locked again was taken by a vacation.
    const auto isTakenBack = [&](const Sight& line) {
        return line["GoHidePanel"] && bought.contains(line["GoHidePanel"]["TextName"].Words());
    };
    if (std::ranges::any_of(lines, isTakenBack)) bought.clear();
    for (const Sight& line : lines) {
        if (line["GoHidePanel"]) continue;
        if (const std::string name = line["Info"]["TextName"].Words(); !name.empty() && bought.insert(name).second)
            player.Note("line", static_cast<Figure>(bought.size()));
    }
}
