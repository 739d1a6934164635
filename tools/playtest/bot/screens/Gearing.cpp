#include "playtest/bot/screens/Gearing.h"

#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kPopup = "UIGearPopup";
constexpr std::string_view kCheck = "UIGearCheckPopup";
// The kinds of gear that can be held, each on its own row.
constexpr int kMostKinds = 40;
// Gears of a kind are used all at once; no more are held than this.
constexpr int kMostOfAKind = 99;

// The count to be used starts at one and is raised to all that are held.
void ChooseAll(Player& player, Figure owned) {
    for (int more = 1; more < owned && more < kMostOfAKind; ++more) {
        if (!player.Tap(Popups::Front(player, kCheck)["gearUse"]["ButtonMore"])) return;
    }
}

}  // namespace

bool Gearing::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && screen["Token"]["Gear"].IsInReach();
}

void Gearing::Follow(Player& player) {
    visit.Reset(player);
    if (!player.Tap(player.Look()["Token"]["Gear"])) return;
    player.LetSettle();
    for (int kind = 0; kind < kMostKinds; ++kind) {
        const Sight held = Popups::Front(player, kPopup)["UIGearInventory"];
        const Figure rate = held["rateTxt"].Amount();
        // "Owned: 3".
        const Figure owned = held["countTxt"].Amount();
        if (!player.Tap(held)) break;
        player.LetSettle();
        ChooseAll(player, owned);
        const Sight check = Popups::Front(player, kCheck);
        const Figure count = check["gearUse"]["useCountTxt"].Amount();
        if (!player.Tap(check["gearUse"]["ButtonUse"])) break;
        Popups::Confirm(player);
        player.Note("gear-use", rate * count);
        Popups::Dismiss(player, kPopup);
    }
    Popups::Dismiss(player);
}
