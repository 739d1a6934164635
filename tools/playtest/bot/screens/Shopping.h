// The shop tab, from the top down: the daily deals and gear offers that the jewels above the savings cover, the free
// and token draws of the item boxes, the fine boxes in jewels once they pile up, and for a player who watches videos,
// the video draw and the video jewels. Cash offers are never touched.
#pragma once

#include "playtest/bot/Habit.h"

class Savings;

class Shopping final : public Habit {
public:
    explicit Shopping(const Savings& savings) : savings(savings) {}
    std::string_view Name() const override { return "shop"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    bool DoOne(Player& player);
    bool BuyDeal(Player& player, const Sight& screen);
    bool BuyGear(Player& player, const Sight& screen);
    bool BuyBox(Player& player, const Sight& screen);
    bool IsAffordable(const Sight& screen, const Sight& price) const;

    const Savings& savings;
    // The free draw comes back every hour; the deals change once a day.
    Reminder visit{10 * 60};
};
