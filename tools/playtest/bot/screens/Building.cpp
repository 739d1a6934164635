#include "playtest/bot/screens/Building.h"

#include <array>

#include "playtest/bot/Roster.h"
#include "playtest/bot/World.h"

namespace {

constexpr int kMostSwipes = 6;
constexpr int kMostTurboTaps = 10;
constexpr int kMostPurchases = 12;
// All eight, when a vacation has left gold for every line at once.
constexpr int kMostLinesBought = 8;
// No more goes on levels while the gold coming in would pay the rest of the next line's price within this long. Further
// off, as after a vacation that leaves most of a line's price at a first stage that pays next to nothing, it does.
constexpr double kSavingSeconds = 60;
// A button is held, not tapped, while the budget covers many times its price, and the longer the more prices it
// covers: a held button's step grows from one level to five and then ten, so a player with a vacation's gold before a
// line at level 1 holds until the steps are large. A second's hold buys about 7 levels, two about 60 and three about
// 150, which at 1.07 times the price a level the budget covers 25, 1,000 and 100,000 times the price. After a vacation
// past stage 500 or so the budget covers 1e40 times the price and more, over 1,300 levels, and a three-second hold
// rebuilt a line so slowly that the run stood for half an hour where the compass set it down: ten seconds buy about
// 1,100 levels at ten a step, fourteen about 1,700 where the budget covers 1e60 times the price, and twenty-four about
// 3,100 where it covers 1e100.
struct HoldLength {
    Figure prices;
    double seconds;
};
constexpr std::array kHolds{HoldLength{1e100L, 24.0}, HoldLength{1e60L, 14.0}, HoldLength{1e40L, 10.0},
                            HoldLength{1e5, 3.0},     HoldLength{1e3, 2.0},    HoldLength{25, 1.2}};

// Up to this long, a hold is noted when the finger lifts, as it always was.
constexpr double kLongestShortHold = 3;

double HoldSeconds(Figure budget, Figure price) {
    for (const auto& [prices, seconds] : kHolds) {
        if (budget > prices * price) return seconds;
    }
    return 0;
}

Figure Gold(const Sight& screen) {
    return screen["TextGold"].Amount();
}

// Empty for a line that is not bought, or whose header is off screen.
std::string NameOf(const Sight& line) {
    return line["GoHidePanel"] ? std::string() : line["Info"]["TextName"].Words();
}

Sight LineNamed(const Sight& screen, const std::string& name) {
    for (const Sight& line : screen.All("FactoryLine")) {
        if (NameOf(line) == name) return line;
    }
    return {};
}

// From the top down, those whose button a finger can reach.
std::vector<std::string> LinesInReach(const Sight& screen) {
    std::vector<std::string> names;
    for (const Sight& line : screen.All("FactoryLine")) {
        if (!NameOf(line).empty() && line["ButtonLevelUp"].IsInReach()) names.push_back(NameOf(line));
    }
    return names;
}

void SetOffTurbo(Player& player, const std::string& name) {
    for (int tap = 0; tap < kMostTurboTaps; ++tap) {
        const Sight line = LineNamed(World::Attend(player), name);
        if (!line["SliderNormal"] || !player.Tap(line["Room"])) return;
    }
}

void BuyLevels(Player& player, const std::string& name, Figure budget) {
    for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
        const Sight screen = World::Attend(player);
        const Sight button = LineNamed(screen, name)["ButtonLevelUp"];
        const Figure gold = Gold(screen);
        const Figure price = button["TextLevelUpPrice"].Amount();
        if (price > std::min(budget, gold)) return;
        const double pressed = player.Now();
        const double seconds = HoldSeconds(budget, price);
        if (!player.Hold(button, seconds)) return;
        const Figure spent = std::max(price, gold - Gold(player.Look()));
        // The late holds buy from their first second on for ten seconds and more: the diary dates them from the press.
        if (seconds > kLongestShortHold) {
            player.NoteFrom(pressed, "levels", spent);
        } else {
            player.Note("levels", spent);
        }
        budget -= spent;
    }
}

}  // namespace

bool Building::IsDue(const Player& player, const Sight& screen) const {
    return round.IsDue(player) || (offer && Gold(screen) >= *offer);
}

void Building::Follow(Player& player) {
    const Figure income = Income(player, Gold(player.Look()));
    Lines lines = WalkDown(player);
    if (!offer || *offer - Gold(player.Look()) > income * kSavingSeconds) WalkUp(player, std::move(lines));
    round.Reset(player);
    lastRound = {player.Now(), Gold(player.Look())};
}

Figure Building::Income(const Player& player, Figure gold) const {
    const double seconds = player.Now() - lastRound.first;
    if (seconds <= 0 || gold <= lastRound.second) return 0;
    return (gold - lastRound.second) / static_cast<Figure>(seconds);
}

Building::Lines Building::WalkDown(Player& player) {
    Lines lines;
    offer.reset();
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const std::size_t known = lines.size();
        const Sight view = World::Attend(player);
        roster.See(player, view);
        for (const std::string& name : LinesInReach(view)) {
            lines.insert(name);
            SetOffTurbo(player, name);
        }
        const Sight screen = World::Attend(player);
        if (screen["GoHidePanel"]["ButtonBuy"].IsInReach()) {
            BuyNewLines(player);
            break;
        }
        if (screen["GoHidePanel"]["GoLock"].IsInReach() || (swipe > 0 && lines.size() == known)) break;
        World::ScrollDown(player);
    }
    return lines;
}

// Every line the gold pays for, one after another: after a vacation at a high stage the gold pays them all.
void Building::BuyNewLines(Player& player) {
    for (int bought = 0; bought < kMostLinesBought; ++bought) {
        Sight screen = World::Attend(player);
        // The line just bought may push the next one's offer below the screen's edge.
        if (bought > 0 && !screen["GoHidePanel"]["ButtonBuy"].IsInReach()) {
            World::ScrollDown(player);
            screen = World::Attend(player);
        }
        const Sight button = screen["GoHidePanel"]["ButtonBuy"];
        if (!button.IsInReach()) return;
        const Figure price = button["TextAddPrice"].Amount();
        if (Gold(screen) < price) {
            offer = price;
            return;
        }
        if (!player.Tap(button)) return;
        player.Note("line-price", price);
        player.LetSettle();
        roster.See(player, player.Look());
    }
}

// Each line gets an even share of what is left, the newest first.
void Building::WalkUp(Player& player, Lines waiting) {
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        std::vector<std::string> names = LinesInReach(World::Attend(player));
        std::ranges::reverse(names);
        for (const std::string& name : names) {
            if (!waiting.contains(name)) continue;
            BuyLevels(player, name, Gold(player.Look()) / static_cast<Figure>(waiting.size()));
            waiting.erase(name);
        }
        if (waiting.empty()) return;
        World::ScrollUp(player);
    }
}
