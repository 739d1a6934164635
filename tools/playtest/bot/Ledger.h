// The bot's book of what it holds, kept for the diary only: the habits never read it, they play by the screen. It
// writes each currency now and then, so that one that only piles up shows, and the jewels each habit earned and spent.
#pragma once

#include <string_view>

class Player;

class Ledger final {
public:
    explicit Ledger(const Player& player);

    // Around each errand: what the jewels did during it goes down to the habit named.
    void Open();
    void Close(Player& player, std::string_view habit);
    // Every currency, at most once in the interval.
    void TakeStock(Player& player);

private:
    int jewels = 0;
    int received = 0;
    double stockDue = 0;
};
