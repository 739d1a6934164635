#include "playtest/bot/screens/Raiding.h"

#include <set>

#include "playtest/bot/ModeRun.h"
#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kLobby = "UIRaidPopup";
constexpr std::string_view kDice = "UIRaidDicePopup";
constexpr std::string_view kShop = "UIRaidShopPopup";
constexpr int kMostRuns = 10;
constexpr int kMostPurchases = 8;
constexpr int kMostHeroes = 8;
// The raid jewels and the three crystals, as the shop's top row shows them.
constexpr std::string_view kPurses[] = {"uiRaidJewel", "uiRaidCold", "uiRaidPoison", "uiRaidFire"};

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

// What a purse of the shop's top row holds: the one whose icon is the price's.
Figure Purse(const Sight& shop, const Sight& price) {
    for (const std::string_view purse : kPurses) {
        if (shop[purse]["Icon"].Picture() == price["ImageCoin"].Picture()) return shop[purse]["Amount"].Amount();
    }
    return 0;
}

struct Offer {
    Sight button;
    Figure price = 0;
};

// The first skin that its crystals pay, since a skin adds to its hero for good; else the dearest offer that the raid
// jewels cover, the box and the skill book being worth more than a coin.
Offer BestOffer(const Sight& shop) {
    for (const Sight& card : shop.All("RaidSkinCard")) {
        const Sight button = card["GoBuyButton"];
        const Figure price = button["TextCoin"].Amount();
        if (button.IsInReach() && price > 0 && price <= Purse(shop, button)) return {button, price};
    }
    Offer best;
    for (const Sight& card : shop.All("RaidJewelCard")) {
        const Sight button = card["GoBuyButton"];
        const Figure price = button["TextCoin"].Amount();
        if (button.IsInReach() && price > best.price && price <= Purse(shop, button)) best = {button, price};
    }
    return best;
}

// Buys for the hero shown while the purses allow.
void ShopFor(Player& player) {
    for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
        const Offer offer = BestOffer(Popups::Front(player, kShop));
        if (!player.Tap(offer.button)) return;
        Popups::Confirm(player);
        if (Popups::Top(player.Look()).Name() != kShop) player.Note("raid-shop", offer.price);
        Popups::Dismiss(player, kShop);
    }
}

// The raid jewels and crystals buy what the shop offers for each hero in turn; what they do not cover is left alone,
// since its tap would only say so.
void Shop(Player& player) {
    if (!player.Tap(Popups::Front(player, kLobby)["ButtonRaidShop"])) return;
    player.LetSettle();
    std::set<std::string> heroes;
    for (int hero = 0; hero < kMostHeroes; ++hero) {
        const Sight shop = Popups::Front(player, kShop);
        if (!shop || !heroes.insert(shop["TextHeroName"].Words()).second) break;
        ShopFor(player);
        if (!player.Tap(Popups::Front(player, kShop)["ButtonNext"])) break;
        player.LetSettle();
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
