// A visit to the training tab: the medals go on the cheapest level to be had, and at the wall the bot travels in time
// while the jewels allow and then takes the vacation, with its video for a player who watches them. It watches the
// stage on its way in, since the wall is where twenty minutes bring fewer than five stages, or less than a fifth of
// what the run has gained past the last vacation's stage while it climbs at under a quarter of its fastest twenty
// minutes (twenty minutes counted from where the run first stood past that stage), and in the first run, eight minutes
// without a new stage. Once a travel is on offer it looks up its price, which the savings then keep back from the other
// spending.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "playtest/bot/Habit.h"

class Savings;

class Training final : public Habit {
public:
    explicit Training(Savings& savings) : savings(savings) {}
    std::string_view Name() const override { return "training"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;
    // Once a vacation's medals are paid: they go on training after the factory's first round of the new run, not a
    // round of errands later, which took the videos profile eleven minutes.
    bool HasMedalsWaiting() const { return hasMedalsWaiting; }

private:
    void Watch(const Player& player, Figure stage);
    bool IsAtTheWall(const Player& player, Figure stage) const;
    void Spend(Player& player);
    // False when no travel is left today, or the jewels do not cover it.
    bool Travel(Player& player, Figure stage);
    // Opens the travel's popup, reads its price and leaves.
    void LookUpTravel(Player& player);
    void TakeVacation(Player& player, Figure stage);
    void AwaitWelcome(Player& player, std::string_view event);
    static void LeaveVacationPopup(Player& player);

    Savings& savings;
    Reminder visit{90};
    // The stage that the vacation asked for at the last visit: until then, with no medals, there is nothing to do.
    Figure required = 0;
    // A run that stalls on its way back is not at its wall: the vacation is for going further than the last one.
    Figure lastVacation = 0;
    // When this run was first seen where a vacation pays (past the last one's stage), or none yet. Its twenty minutes
    // are read from there: time spent under a boss on the way back is no crawl of the run past it.
    std::optional<double> worthSince;
    // Once a run, the travel's price is looked up: it rises with each travel of the day and falls back at midnight.
    // Before the first vacation the popup offers none, and the savings hold nothing back.
    bool hasLookedUpTravel = false;
    bool hasMedalsWaiting = false;
    // The best stage seen in this game, and since when.
    Figure best = 0;
    double bestSince = 0;
    // Seconds and the stage then, over the last twenty minutes and a little before.
    std::deque<std::pair<double, Figure>> stages;
    // The most stages that twenty minutes of this run have brought.
    Figure fastest = 0;
};
