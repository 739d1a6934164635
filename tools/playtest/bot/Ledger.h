// The bot's book of what it holds, kept for the diary only: the habits never read it, they play by the screen. It
// writes now and then each currency's balance and how much of it has gone so far, so that one that only piles up
// shows, and after each errand the jewels that its habit earned and spent.
#pragma once

#include <array>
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
    // Adds what has gone since the last look to each currency's spending.
    void Watch();

    // As many as the book keeps.
    static constexpr std::size_t kCurrencies = 18;

private:
    int jewels = 0;
    int received = 0;
    double stockDue = 0;
    std::array<double, kCurrencies> seen{};
    std::array<double, kCurrencies> gone{};
};
