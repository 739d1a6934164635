#include "playtest/bot/screens/Collecting.h"

#include "playtest/bot/Popups.h"
#include "playtest/bot/Savings.h"
#include "playtest/bot/World.h"

namespace {

constexpr std::string_view kInfo = "UIRelicInfoPopup";
constexpr std::string_view kShop = "UIRelicShopPopup";
constexpr int kMostLevels = 20;
constexpr int kMostOffers = 6;

Sight RisingRelic(const Sight& screen) {
    for (const Sight& relic : screen.All("RelicPlace")) {
        if (relic["GoLevelUpMark"] && relic.IsInReach()) return relic;
    }
    return {};
}

void LevelUp(Player& player) {
    for (int relic = 0; relic < kMostLevels && player.Tap(RisingRelic(World::Attend(player))); ++relic) {
        player.LetSettle();
        // The button stays in view when the pieces run short, and then only says so.
        for (int level = 0; level < kMostLevels; ++level) {
            const Figure before = Popups::Front(player, kInfo)["TextLevel"].Amount();
            if (!player.Tap(Popups::Front(player, kInfo)["GoLevelUpButton"]) ||
                Popups::Front(player, kInfo)["TextLevel"].Amount() <= before)
                break;
            player.Note("relic-level");
        }
        Popups::Dismiss(player);
    }
}

Sight FreeOffer(const Sight& shop) {
    for (const Sight& card : shop.All("RelicDailyCard")) {
        if (card["GoFreeButton"].IsInReach()) return card["GoFreeButton"];
    }
    return {};
}

// An offer priced in the coin of that purse that the purse covers, or that `isAllowed` lets go.
Sight OfferFor(const Sight& shop, const Sight& purse, const auto& isAllowed) {
    for (const Sight& card : shop.All("RelicDailyCard")) {
        const Sight button = card["GoPayButton"];
        const Sight price = button["CoinAmount"];
        if (button.IsInReach() && price["ImageCoin"].Picture() == purse["ImageCoin"].Picture() &&
            price["TextCoin"].Amount() <= purse["TextCoin"].Amount() && isAllowed(card, price["TextCoin"].Amount()))
            return button;
    }
    return {};
}

// An offer priced in runes that the runes held cover: relics come faster from it than from the bosses, and the runes
// have nothing else to buy.
Sight RuneOffer(const Sight& shop) {
    return OfferFor(shop, shop["CoinRune"], [](const Sight&, Figure) { return true; });
}

}  // namespace

// Relic pieces priced in jewels, once the jewels beyond the savings cover them: the runes they could also buy only
// pile up, since the pieces are what a relic's level waits for.
Sight Collecting::JewelOffer(const Sight& shop) const {
    const Sight runes = shop["CoinRune"];
    const Figure jewels = shop["CoinGem"]["TextCoin"].Amount();
    return OfferFor(shop, shop["CoinGem"], [&](const Sight& card, Figure price) {
        return card["ImageIcon"].Picture() != runes["ImageCoin"].Picture() && savings.Allows(price, jewels);
    });
}

bool Collecting::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && World::IsTabOpen(screen["TabTraining"]);
}

void Collecting::Shop(Player& player) {
    if (!player.Tap(World::Attend(player)["ButtonRelicShop"])) return;
    player.LetSettle();
    for (int offer = 0; offer < kMostOffers; ++offer) {
        const Sight shop = Popups::Front(player, kShop);
        if (player.Tap(FreeOffer(shop))) {
            player.Note("relic-shop");
        } else if (const Sight bought = RuneOffer(shop); player.Tap(bought)) {
            Popups::Confirm(player);
            player.Note("relic-shop-runes", bought["TextCoin"].Amount());
        } else if (const Sight paid = JewelOffer(shop); player.Tap(paid)) {
            Popups::Confirm(player);
            player.Note("relic-shop-jewels", paid["TextCoin"].Amount());
        } else if (!player.Watch(shop["ImageAds"])) {
            break;
        }
        Popups::Dismiss(player, kShop);
    }
    Popups::Dismiss(player);
}

void Collecting::Follow(Player& player) {
    visit.Reset(player);
    player.Tap(player.Look()["TabTraining"]);
    player.LetSettle();
    const Sight tab = World::Attend(player)["Tabs"]["TabRelic"];
    if (!World::IsTabOpen(tab) || !player.Tap(tab)) return;
    player.LetSettle();
    // A relic won is revealed on the way in.
    World::Attend(player);
    LevelUp(player);
    Shop(player);
}
