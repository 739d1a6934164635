/*
 * Reads balances straight from the game's user data and turns them into diary notes. Watch
 * compares each currency with the last look and adds up the drops; the other methods call it
 * first, so their figures are current. Open and Close must come in pairs around an errand, as
 * Close works from the jewel counts that Open stored. One index ties a row of the table to its
 * places in the seen and gone arrays.
 */
#include "playtest/bot/Ledger.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "playtest/bot/Player.h"

namespace {

constexpr double kStockSeconds = 600;

// The amount is a plain function pointer, which a lambda without captures converts to, so the
// table can be constexpr.
struct Holding {
    std::string_view name;
    double (*amount)(const UserData&);
};

// What a player earns to spend; gold is spent as it comes, and the stage's own counters are not currencies.
constexpr Holding kHoldings[] = {
    {"jewel", [](const UserData& user) { return double(user.jewel); }},
    {"medal", [](const UserData& user) { return double(user.medal); }},
    {"rune", [](const UserData& user) { return double(user.rune); }},
    {"weapon-coin", [](const UserData& user) { return double(user.weaponCoin); }},
    {"helmet-coin", [](const UserData& user) { return double(user.helmetCoin); }},
    {"raid-ticket", [](const UserData& user) { return double(user.raidTicket); }},
    {"raid-jewel", [](const UserData& user) { return double(user.raidJewel); }},
    {"raid-cold-jewel", [](const UserData& user) { return double(user.raidColdJewel); }},
    {"raid-poison-jewel", [](const UserData& user) { return double(user.raidPoisionJewel); }},
    {"raid-fire-jewel", [](const UserData& user) { return double(user.raidFireJewel); }},
    {"item-box", [](const UserData& user) { return double(user.equipBoxNormal); }},
    {"fine-box", [](const UserData& user) { return double(user.equipBoxHigh); }},
    {"skill-book", [](const UserData& user) { return double(user.skillBook); }},
    {"gold-ticket",
     [](const UserData& user) { return double(user.goldTicket_02H + user.goldTicket_12H + user.goldTicket_24H); }},
    {"piece", [](const UserData& user) { return double(user.piece); }},
    {"high-piece", [](const UserData& user) { return double(user.highPiece); }},
    {"boss-ticket", [](const UserData& user) { return double(user.bossChallengeTicket.ticket); }},
    {"colosseum-ticket", [](const UserData& user) { return double(user.pvpTicket); }},
};

const UserData& User() {
    return DataManager::UserData();
}

// A row added to the table needs kCurrencies raised with it, or this stops the build.
static_assert(std::size(kHoldings) == Ledger::kCurrencies);

}  // namespace

// Starting from the present balances keeps them from counting as a change, and the first TakeStock
// writes at once.
Ledger::Ledger(const Player& player) : stockDue(player.Now()) {
    for (std::size_t i = 0; i < seen.size(); ++i) seen[i] = kHoldings[i].amount(User());
}

void Ledger::Watch() {
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const double now = kHoldings[i].amount(User());
        // Only drops count: from 50 to 30 adds 20, and a later rise to 45 adds nothing. A gain and
        // a spend between two looks show only as their net, so frequent looks give truer totals.
        gone[i] += std::max(0.0, seen[i] - now);
        seen[i] = now;
    }
}

void Ledger::Open() {
    Watch();
    jewels = User().jewel;
    received = User().accrueJewel;
}

void Ledger::Close(Player& player, std::string_view habit) {
    Watch();
    const int earned = User().accrueJewel - received;
    // With jewels going from 100 to 80 while the accrued count rises from 500 to 530, 30 were
    // earned and 30 - (-20) = 50 spent.
    const int spent = earned - (User().jewel - jewels);
    if (earned > 0) player.Note(fmt::format("jewels-earned:{}", habit), earned);
    if (spent > 0) player.Note(fmt::format("jewels-spent:{}", habit), spent);
}

void Ledger::TakeStock(Player& player) {
    if (player.Now() < stockDue) return;
    // Counted from now, not from the missed due time: a stock due at 600 but taken at 700 is next
    // due at 1300.
    stockDue = player.Now() + kStockSeconds;
    Watch();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        player.Note(fmt::format("purse:{}", kHoldings[i].name), seen[i]);
        // This is the total since the ledger was made, not since the last stock.
        player.Note(fmt::format("purse-gone:{}", kHoldings[i].name), gone[i]);
    }
}
