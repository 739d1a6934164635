#include "playtest/bot/Excursion.h"

#include <fmt/format.h>

#include "playtest/bot/Scout.h"
#include "playtest/bot/World.h"

bool Excursion::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && World::IsTabOpen(screen["TabWorldMap"]);
}

void Excursion::Follow(Player& player) {
    visit.Reset(player);
    const Sight map = World::OpenMap(player);
    if (!map) return;
    scout.Survey(player, map);
    if (!World::IsPlaceOpen(map, place) || !player.Tap(map[place])) return;
    player.LetSettle();
    // The first visit's lesson comes before any play, and may leave a question of its own in front.
    player.FinishLessons();
    player.Note(fmt::format("{}-visit", Name()));
    Play(player);
}
