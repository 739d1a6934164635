#include "playtest/bot/screens/Building.h"

#include "playtest/bot/Roster.h"
#include "playtest/bot/World.h"

namespace {

constexpr int kMostSwipes = 6;
constexpr int kMostTurboTaps = 10;
constexpr int kMostPurchases = 12;
// No more goes on levels while the gold coming in would pay the rest of the next line's price within this long. Further
// off, as after a vacation that leaves most of a line's price at a first stage that pays next to nothing, it does.
constexpr double kSavingSeconds = 60;
// A button is held, not tapped, while the budget covers this many times its price.
constexpr Figure kPlenty = 25;
constexpr double kHoldSeconds = 1.2;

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
        if (!player.Hold(button, budget > kPlenty * price ? kHoldSeconds : 0)) return;
        const Figure spent = std::max(price, gold - Gold(player.Look()));
        player.Note("levels", spent);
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
            ConsiderNewLine(player, screen);
            break;
        }
        if (screen["GoHidePanel"]["GoLock"].IsInReach() || (swipe > 0 && lines.size() == known)) break;
        World::ScrollDown(player);
    }
    return lines;
}

void Building::ConsiderNewLine(Player& player, const Sight& screen) {
    const Sight button = screen["GoHidePanel"]["ButtonBuy"];
    const Figure price = button["TextAddPrice"].Amount();
    if (Gold(screen) < price) {
        offer = price;
    } else if (player.Tap(button)) {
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
