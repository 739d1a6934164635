// One thing that an attentive player keeps doing.
#pragma once

#include "playtest/bot/Player.h"

class Habit {
public:
    virtual ~Habit() = default;

    // Names it in the diary, where what each habit earned and spent is kept apart.
    virtual std::string_view Name() const = 0;
    // Asked while the battle is in view and no popup is open.
    virtual bool IsDue(const Player& player, const Sight& screen) const = 0;
    // May end on any screen, and gives up when the screen is not what it expects.
    virtual void Follow(Player& player) = 0;
};
