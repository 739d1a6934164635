/*
 * Checks a fixed list of map buttons and notes each open place once per Scout; the set of found
 * names keeps later surveys silent about it.
 */
#include "playtest/bot/Scout.h"

#include <fmt/format.h>

#include "playtest/bot/World.h"

namespace {

struct Place {
    std::string_view button;
    std::string_view name;
};

// The names are those that the habits playing them write in the diary.
constexpr Place kPlaces[] = {{"ButtonJewelMine", "mine"},
                             {"ButtonAdventureMap", "adventure"},
                             {"ButtonRaid", "raid"},
                             {"ButtonBossChallenge", "boss-challenge"},
                             {"ButtonBattle", "colosseum"}};

}  // namespace

void Scout::Survey(Player& player, const Sight& map) {
    // A place still closed is not remembered, so the next survey asks again; one survey may note
    // several.
    for (const auto& [button, name] : kPlaces) {
        if (!World::IsPlaceOpen(map, button) || found.contains(name)) continue;
        found.emplace(name);
        player.Note(fmt::format("{}-open", name));
    }
}
