#include "playtest/bot/Bot.h"

#include "playtest/bot/Building.h"
#include "playtest/bot/Claiming.h"
#include "playtest/bot/Fighting.h"
#include "playtest/bot/Merging.h"
#include "playtest/bot/Studying.h"
#include "playtest/bot/Training.h"
#include "playtest/bot/World.h"

void Bot::Play(Session& session, double seconds, Diary& diary) {
    Player player(session, seconds, diary);
    Fighting fighting;
    Building building;
    Claiming claiming;
    Studying studying;
    Training training;
    Merging merging;
    // The other errands are rare, and the round of the factory is long: it looks in on the battle before and after.
    Habit* const habits[] = {&fighting, &building, &fighting, &claiming, &studying, &merging, &training};
    try {
        while (true) {
            for (Habit* habit : habits) {
                World::ReturnToBattle(player);
                if (habit->IsDue(player, player.Look())) habit->Follow(player);
            }
        }
    } catch (const Player::TimeIsUp&) {
    }
}
