#include "playtest/bot/screens/Equipping.h"

#include <set>

#include "playtest/bot/Popups.h"
#include "playtest/bot/World.h"

namespace {

constexpr std::string_view kLine = "UIFactoryLinePopup";
constexpr std::string_view kInfo = "UIItemInfoPopup";
constexpr std::string_view kPromotion = "UIItemPromotionInfoPopup";
// Every line has its hero; the arrows go round them all and come back to the first.
constexpr int kMostLines = 8;

// The tab's name, the state it opens and the coin that promotes what it shows.
struct Gear {
    std::string_view tab;
    std::string_view state;
    std::string_view coin;
};
constexpr Gear kGear[] = {{"TabWeapons", "Weapons", "coinWeapon"}, {"TabHelmets", "Helmets", "coinHelmet"}};

Sight GearOf(Player& player, const Gear& gear) {
    return Popups::Front(player, kLine)[gear.state];
}

// An owned item has its details; one not drawn yet is locked and has none.
std::vector<Sight> OwnedCards(const Sight& state) {
    std::vector<Sight> owned;
    for (const Sight& card : state["ItemCardList"].All("Card")) {
        if (card["ButtonInfo"].IsInReach()) owned.push_back(card);
    }
    return owned;
}

// The owned item at that place, as the screen shows it now; empty when there is none.
Sight OwnedCard(Player& player, const Gear& gear, std::size_t index) {
    const std::vector<Sight> cards = OwnedCards(GearOf(player, gear));
    return index < cards.size() ? cards[index] : Sight();
}

// The grade's stars, then the attack or health that the selected item lends, the row below its level in the details.
using Strength = std::pair<std::size_t, Figure>;

Strength StrengthShown(const Sight& card, const Sight& state) {
    const std::vector<Sight> rows = state["FrameInfo"]["ItemAbility"].All("StatRow");
    const Figure rate = rows.size() > 1 ? rows[1]["TextStat"].Amount() : 0;
    return {card["uiItemGrade"].All("Star").size(), rate};
}

// Selects each owned item in turn and puts on the strongest, by its details' equip button.
void WearBest(Player& player, const Gear& gear) {
    std::optional<std::size_t> best;
    Strength strongest{};
    bool isWorn = false;
    for (std::size_t index = 0; player.Tap(OwnedCard(player, gear, index)); ++index) {
        const Sight card = OwnedCard(player, gear, index);
        if (const Strength strength = StrengthShown(card, GearOf(player, gear)); !best || strength > strongest) {
            best = index;
            strongest = strength;
            isWorn = static_cast<bool>(card["ImageCheck"]);
        }
    }
    if (!best || isWorn || !player.Tap(OwnedCard(player, gear, *best)["ButtonInfo"])) return;
    player.LetSettle();
    player.FinishLessons();
    if (player.Tap(Popups::Front(player, kInfo)["equipButton"])) player.Note("item-equip");
    Popups::Dismiss(player, kLine);
}

// The worn item's details, then its promotion when the coins cover the price shown. One a visit: each grade costs
// several times the last, so the coins go furthest spread over all the heroes.
void Promote(Player& player, const Gear& gear) {
    Sight worn;
    for (const Sight& card : OwnedCards(GearOf(player, gear))) {
        if (card["ImageCheck"]) worn = card;
    }
    if (!player.Tap(worn["ButtonInfo"])) return;
    player.LetSettle();
    // The first promotion that the coins allow is taught, and the lesson opens the promotion itself.
    player.FinishLessons();
    if (Popups::Top(player.Look()).Name() != kPromotion) {
        player.Tap(Popups::Front(player, kInfo)["promotionButton"]);
        player.LetSettle();
    }
    const Sight offer = Popups::Front(player, kPromotion);
    const Figure price = offer["promotionButton"]["TextCoin"].Amount();
    if (offer && price > 0 && price <= offer["coins"][gear.coin]["Amount"].Amount() &&
        player.Tap(offer["promotionButton"]))
        player.Note("item-promotion", price);
    // The show of the new grade, and the details behind it.
    Popups::Dismiss(player, kLine);
}

}  // namespace

bool Equipping::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && screen["ButtonManagement"].IsInReach();
}

void Equipping::Follow(Player& player) {
    visit.Reset(player);
    if (!player.Tap(player.Look()["ButtonManagement"])) return;
    player.LetSettle();
    std::set<std::string> heroes;
    for (int line = 0; line < kMostLines; ++line) {
        const Sight popup = Popups::Front(player, kLine);
        if (!popup || !heroes.insert(popup["TextTitle"].Words()).second) break;
        for (const Gear& gear : kGear) {
            if (!player.Tap(Popups::Front(player, kLine)[gear.tab])) continue;
            player.LetSettle();
            WearBest(player, gear);
            Promote(player, gear);
        }
        if (!player.Tap(Popups::Front(player, kLine)["ButtonRight"])) break;
        player.LetSettle();
    }
    Popups::Dismiss(player);
}
