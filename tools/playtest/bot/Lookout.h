// Something the bot keeps an eye on whoever acts: it looks each time a lesson has moved the game on, as well as when
// its own habits look.
#pragma once

class Player;
class Sight;

class Lookout {
public:
    virtual ~Lookout() = default;

    virtual void See(Player& player, const Sight& screen) = 0;
};
