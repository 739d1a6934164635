#include "playtest/bot/screens/Shopping.h"

#include "playtest/bot/Popups.h"
#include "playtest/bot/Savings.h"
#include "playtest/bot/World.h"

namespace {

// The shop is long: this many swipes reach its foot.
constexpr int kMostSwipes = 8;
constexpr int kMostPurchasesInView = 6;
// Jewels kept beyond the travel's before a box is bought with them: the skill draws that the player's levels bring
// (two every five levels, at up to 300 each) come first.
constexpr Figure kDrawCushion = 600;

bool Spend(Player& player, const Sight& button) {
    if (!player.Tap(button)) return false;
    Popups::Confirm(player);
    Popups::Dismiss(player);
    return true;
}

// The timed free draw, a held token, or a video draw for a player who watches them.
bool Draw(Player& player, const Sight& screen) {
    for (const Sight& box : screen["ItemBoxFrame"]["Cards"].All("GoButtonPastTime")) {
        const bool isVideo = static_cast<bool>(box["GoIcon"]);
        if (isVideo ? player.Watch(box) : player.Tap(box)) {
            player.Note("box-draw");
            Popups::Dismiss(player);
            return true;
        }
    }
    for (const Sight& card : screen["ItemBoxFrame"]["Cards"].All("GoButtonPrice")) {
        if (card["GoPriceBonus"] && Spend(player, card)) {
            player.Note("box-token");
            return true;
        }
    }
    return false;
}

bool TakeVideoJewels(Player& player, const Sight& screen) {
    for (const Sight& card : screen.All("UIStageShopJewelCard")) {
        const Sight button = card["ButtonPurchase"];
        if (button["SceneObjectPriceAD"] && player.Watch(button)) {
            Popups::Dismiss(player);
            return true;
        }
    }
    return false;
}

}  // namespace

// A deal in jewels that leaves the savings whole.
bool Shopping::IsAffordable(const Sight& screen, const Sight& price) const {
    return price && price.Amount() > 0 && savings.Allows(price.Amount(), World::Jewels(screen));
}

bool Shopping::BuyDeal(Player& player, const Sight& screen) {
    for (const Sight& card : screen.All("UIStageShopDailyCard")) {
        for (const auto& [button, price] : {std::pair{"GoButtonNormalPrice", "TextNormalPrice"},
                                            std::pair{"GoButtonDiscountPrice", "TextDiscountPrice"}}) {
            if (card[button].IsInReach() && IsAffordable(screen, card[button][price]) && Spend(player, card[button])) {
                player.Note("daily-deal", card[button][price].Amount());
                return true;
            }
        }
    }
    return false;
}

bool Shopping::BuyGear(Player& player, const Sight& screen) {
    for (const Sight& card : screen.All("UIDailyGearCard")) {
        if (IsAffordable(screen, card["priceTxt"]) && Spend(player, card["Button"])) {
            player.Note("gear", card["priceTxt"].Amount());
            return true;
        }
    }
    return false;
}

// The fine boxes in jewels, the ten first: once the draws and the travels are paid, the jewels that pile up make the
// heroes' items better.
bool Shopping::BuyBox(Player& player, const Sight& screen) {
    const Sight frame = screen["ItemBoxFrame"];
    for (const Sight& card : {frame["TenBox"], frame["Cards"]["High"]}) {
        const Sight button = card["GoButtonPrice"];
        const Figure price = button["GoPrice"]["TextPrice"].Amount();
        if (button.IsInReach() && !button["GoPriceBonus"] && price > 0 &&
            savings.Allows(price + kDrawCushion, World::Jewels(screen)) && Spend(player, button)) {
            player.Note("box-jewels", price);
            return true;
        }
    }
    return false;
}

bool Shopping::DoOne(Player& player) {
    const Sight screen = World::Attend(player);
    return Draw(player, screen) || BuyDeal(player, screen) || BuyGear(player, screen) ||
           TakeVideoJewels(player, screen) || BuyBox(player, screen);
}

bool Shopping::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && World::IsTabOpen(screen["TabShop"]);
}

void Shopping::Follow(Player& player) {
    visit.Reset(player);
    player.Tap(player.Look()["TabShop"]);
    player.LetSettle();
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        for (int purchase = 0; purchase < kMostPurchasesInView && DoOne(player); ++purchase) {
        }
        World::ScrollDown(player);
        player.LetSettle();
    }
}
