#include "playtest/bot/screens/Raiding.h"

#include "playtest/bot/ModeRun.h"
#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kLobby = "UIRaidPopup";
constexpr std::string_view kDice = "UIRaidDicePopup";
constexpr std::string_view kShop = "UIRaidShopPopup";
constexpr int kMostRuns = 10;
constexpr int kMostPurchases = 8;

Figure Tickets(const Sight& lobby) {
    return lobby["RaitTicket"]["TextTicket"].Amount();
}

// The die is free once a day, and again for a video.
void ThrowDie(Player& player) {
    if (!player.Tap(Popups::Front(player, kLobby)["ButtonRaidDice"])) return;
    player.LetSettle();
    const Sight dice = Popups::Front(player, kDice);
    if (player.Tap(dice["FreeDice"]) || player.Watch(dice["AdDice"])) player.Note("raid-dice");
    player.LetSettle();
    Popups::Dismiss(player, kLobby);
}

// The raid jewels buy what the shop offers for them; a card the jewels do not cover only says so.
void Shop(Player& player) {
    if (!player.Tap(Popups::Front(player, kLobby)["ButtonRaidShop"])) return;
    player.LetSettle();
    for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
        const Sight shop = Popups::Front(player, kShop);
        const std::vector<Sight> offers = shop.All("GoBuyButton");
        if (purchase >= static_cast<int>(offers.size()) || !player.Tap(offers[purchase])) break;
        Popups::Confirm(player);
        if (Popups::Top(player.Look()).Name() != kShop) player.Note("raid-shop");
        Popups::Dismiss(player, kShop);
    }
    Popups::Dismiss(player, kLobby);
}

}  // namespace

void Raiding::Play(Player& player) {
    player.LetSettle();
    ThrowDie(player);
    for (int run = 0; run < kMostRuns; ++run) {
        const Sight lobby = Popups::Await(player, kLobby);
        if (Tickets(lobby) <= 0 || !ModeRun::Play(player, lobby["ButtonChallenge"], kLobby, {"ButtonExit"})) break;
        player.Note("raid");
    }
    Shop(player);
}
