/*
 * Sets up one player with its ledger and habits, then cycles through the errands until the player
 * throws TimeIsUp, the loop's only normal way out. Fighting and building get a turn before each
 * errand. Everything is local, so each call starts with no memory of an earlier one, while a
 * single Savings and a single Scout are handed to the several habits that need them.
 */
#include "playtest/bot/Bot.h"

#include "playtest/bot/Ledger.h"
#include "playtest/bot/Roster.h"
#include "playtest/bot/Savings.h"
#include "playtest/bot/Scout.h"
#include "playtest/bot/World.h"
#include "playtest/bot/screens/Adventuring.h"
#include "playtest/bot/screens/Building.h"
#include "playtest/bot/screens/Challenging.h"
#include "playtest/bot/screens/Claiming.h"
#include "playtest/bot/screens/Collecting.h"
#include "playtest/bot/screens/Dueling.h"
#include "playtest/bot/screens/Equipping.h"
#include "playtest/bot/screens/Fighting.h"
#include "playtest/bot/screens/Gearing.h"
#include "playtest/bot/screens/Merging.h"
#include "playtest/bot/screens/Mining.h"
#include "playtest/bot/screens/Raiding.h"
#include "playtest/bot/screens/Shopping.h"
#include "playtest/bot/screens/Studying.h"
#include "playtest/bot/screens/Training.h"
#include "playtest/bot/screens/Watching.h"

void Bot::Play(Session& session, double seconds, Diary& diary, eProfile profile) {
    Player player(session, seconds, diary, profile);
    Ledger ledger(player);
    player.KeepBooks(ledger);
    Savings savings;
    Fighting fighting;
    Roster roster;
    player.Keep(roster);
    Building building(roster);
    Claiming claiming;
    Studying studying(savings);
    Training training(savings);
    Merging merging;
    Collecting collecting(savings);
    Shopping shopping(savings);
    Equipping equipping;
    Gearing gearing;
    Watching watching;
    Scout scout;
    Mining mining(scout);
    Adventuring adventuring(scout);
    Raiding raiding(scout);
    Challenging challenging(scout);
    Dueling dueling(scout);
    // The battle and the factory are looked in on between any two of the rarer errands, some of which are long.
    Habit* const always[] = {&fighting, &building};
    Habit* const errands[] = {&claiming, &studying, &merging, &training,    &collecting, &shopping,    &equipping,
                              &gearing,  &watching, &mining,  &adventuring, &raiding,    &challenging, &dueling};
    const auto follow = [&](Habit& habit) {
        // The previous habit may have ended on any screen, and IsDue expects the battle in view.
        World::ReturnToBattle(player);
        ledger.TakeStock(player);
        if (!habit.IsDue(player, player.Look())) return;
        // Open and Close bracket only a habit that is followed. When TimeIsUp cuts Follow short,
        // Close is skipped and that habit's jewels go unrecorded.
        ledger.Open();
        habit.Follow(player);
        ledger.Close(player, habit.Name());
    };
    try {
        // Other exceptions, such as the failure on a screen that can't be left, pass through to
        // the caller.
        while (true) {
            for (Habit* errand : errands) {
                for (Habit* habit : always) follow(*habit);
                follow(*errand);
                // Waiting medals bring training forward after any errand, rather than once a
                // cycle, again with the two constant habits first.
                if (!training.HasMedalsWaiting()) continue;
                for (Habit* habit : always) follow(*habit);
                follow(training);
            }
        }
    } catch (const Player::TimeIsUp&) {
    }
}
