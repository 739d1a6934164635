#include "playtest/bot/screens/Training.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "playtest/bot/Popups.h"
#include "playtest/bot/Savings.h"
#include "playtest/bot/World.h"

namespace {

constexpr double kWallSeconds = 20 * 60;
constexpr Figure kWallStages = 5;
// A run also stands at its wall when twenty minutes bring less than this share of what it has gained past the last
// vacation's stage: a player who keeps a booster running never quite stalls, but crawls on at a stage every two
// minutes or so, where a vacation would take the next run further.
constexpr Figure kCrawlShare = 0.2L;
// A run that still climbs at a quarter of its fastest twenty minutes or more is not crawling, whatever it has gained:
// past a thousand stages the climb is held at some ten stages a minute by the waves, not by the heroes, and a run that
// gains a thousand stages brings a fifth of that in twenty minutes at full speed. A player who watches the stages still
// come every few seconds, each hundred of them doubling the vacation's medals, climbs on.
constexpr Figure kPaceShare = 0.25L;
// The first run, whose vacation the lesson has just opened, is at its wall once no new stage has come for this long: a
// new player who watches a boss beat the heroes for eight minutes takes the vacation that the lesson offers, where
// twenty minutes' crawl past a tenth boss would add a stage or two for a quarter of an hour.
constexpr double kFirstWallSeconds = 8 * 60;
constexpr int kMostPurchases = 60;
constexpr Figure kNone = std::numeric_limits<Figure>::max();
constexpr double kLongestCutScene = 30;
constexpr double kGlance = 0.5;
// The vacation's popup and the time travel's in front of it.
constexpr int kMostVacationPopups = 3;

// The cheapest price button that the medals cover, and the price of the next cheapest of all.
struct Offer {
    Sight button;
    Figure price = kNone;
    Figure rival = kNone;
    bool isGain = false;
};

Offer Cheapest(const Sight& screen) {
    std::vector<Offer> offers;
    for (const Sight& card : screen.All("UITrainingCard")) {
        for (const bool isGain : {true, false}) {
            const Sight button = card[isGain ? "GoButtonGain" : "GoButtonUpgrade"];
            if (button)
                offers.push_back(
                    {button, button[isGain ? "TextGainPrice" : "TextUpgradePrice"].Amount(), kNone, isGain});
        }
    }
    std::ranges::sort(offers, {}, &Offer::price);
    if (offers.empty() || offers.front().price > screen["TextMedal"].Amount()) return {};
    Offer best = offers.front();
    if (offers.size() > 1) best.rival = offers[1].price;
    return best;
}

// In the training's popup, levels while it stays the cheapest of all and the medals last.
void Upgrade(Player& player, Figure rival) {
    player.LetSettle();
    for (int level = 0; level < kMostPurchases; ++level) {
        const Sight screen = player.Look();
        const Sight popup = Popups::Top(screen);
        const Sight button = popup["ButtonUpgrade"];
        const Figure price = popup["TextUpgradePrice"].Amount();
        if (!button || price > rival || price > screen["TextMedal"].Amount() || !player.Tap(button)) break;
        player.Note("training", price);
    }
    Popups::Dismiss(player);
}

// The travel's popup in front: its price, 0 when it is free, or none when no travel is left today.
std::optional<Figure> TravelPrice(const Sight& travel) {
    if (travel["GoButtonFree"]) return 0;
    if (travel["GoButtonPrice"]) return travel["TextPrice"].Amount();
    return std::nullopt;
}

}  // namespace

bool Training::IsDue(const Player& player, const Sight& screen) const {
    const bool isWorthIt = screen["TextMedal"].Amount() > 0 || World::ShownStage(screen) >= required;
    return (visit.IsDue(player) || hasMedalsWaiting) && isWorthIt && World::IsTabOpen(screen["TabTraining"]);
}

void Training::Follow(Player& player) {
    hasMedalsWaiting = false;
    const Figure stage = World::ShownStage(player.Look());
    Watch(player, stage);
    player.Tap(player.Look()["TabTraining"]);
    player.LetSettle();
    // The screen opens on the tab last left, which may be the relics'.
    if (player.Tap(World::Attend(player)["UIStageStateTraining"]["Tabs"]["TabTraining"])) player.LetSettle();
    Spend(player);
    const Sight screen = World::Attend(player);
    required = screen["TextVacationStage"].Amount();
    if (!hasLookedUpTravel && stage >= required) LookUpTravel(player);
    const bool isWorthIt = stage >= required && stage > lastVacation;
    if (isWorthIt && !worthSince) worthSince = player.Now();
    if (isWorthIt && IsAtTheWall(player, stage)) {
        // After the first vacation (before it the popup offers no travel), the stage that the wall has reached pays
        // twice while the jewels allow a time travel: once by the travel, then by the vacation, with the travel's
        // medals spent between.
        if (Travel(player, stage)) Spend(player);
        TakeVacation(player, stage);
    }
    visit.Reset(player);
}

void Training::Watch(const Player& player, Figure stage) {
    if (stage > best) {
        best = stage;
        bestSince = player.Now();
    }
    stages.emplace_back(player.Now(), stage);
    // One sample from before the window is enough to judge it.
    while (stages.size() > 1 && stages[1].first <= player.Now() - kWallSeconds) stages.pop_front();
    const auto& [since, then] = stages.front();
    if (since <= player.Now() - kWallSeconds) fastest = std::max(fastest, stage - then);
}

bool Training::IsAtTheWall(const Player& player, Figure stage) const {
    const auto& [since, then] = stages.front();
    const Figure gained = stage - (lastVacation > 0 ? lastVacation : required);
    if (lastVacation == 0 && stage > required && bestSince <= player.Now() - kFirstWallSeconds) return true;
    // A run that has just beaten the boss it stood under on its way back, at the last vacation's stage, climbs again:
    // its twenty minutes held that boss, not a crawl past it, and a vacation now would pay little more than the last.
    if (*worthSince > player.Now() - kWallSeconds) return false;
    // A run's pace is known once the bot has seen it begin; started on a saved game mid-run, it judges by the gain.
    const Figure crawl = lastVacation > 0 ? std::min(kCrawlShare * gained, kPaceShare * fastest) : kCrawlShare * gained;
    return since <= player.Now() - kWallSeconds && stage - then < std::max(kWallStages, crawl);
}

void Training::Spend(Player& player) {
    for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
        const Sight screen = World::Attend(player);
        const Offer offer = Cheapest(screen);
        if (!offer.button || !player.Tap(offer.button)) return;
        if (offer.isGain) {
            Popups::Confirm(player);
            player.Note("training", offer.price);
            Popups::Dismiss(player);
            continue;
        }
        Upgrade(player, offer.rival);
    }
}

bool Training::Travel(Player& player, Figure stage) {
    if (!player.Tap(player.Look()["ButtonVacation"])) return false;
    player.LetSettle();
    player.FinishLessons();
    if (!player.Tap(Popups::Top(player.Look())["ButtonTravel"])) {
        LeaveVacationPopup(player);
        return false;
    }
    player.LetSettle();
    const Sight screen = player.Look();
    const Sight travel = Popups::Top(screen);
    const std::optional<Figure> price = TravelPrice(travel);
    if (price) savings.SeeTravelPrice(*price);
    const bool isPaid = price && *price <= World::Jewels(screen) &&
                        (player.Tap(travel["GoButtonFree"]) || player.Tap(travel["GoButtonPrice"]));
    if (!isPaid) {
        LeaveVacationPopup(player);
        return false;
    }
    player.Note("time-travel", stage);
    player.Note("time-travel-jewels", *price);
    AwaitWelcome(player, "time-travel-medals");
    return true;
}

void Training::LookUpTravel(Player& player) {
    if (!player.Tap(player.Look()["ButtonVacation"])) return;
    hasLookedUpTravel = true;
    player.LetSettle();
    player.FinishLessons();
    if (player.Tap(Popups::Top(player.Look())["ButtonTravel"])) {
        player.LetSettle();
        if (const std::optional<Figure> price = TravelPrice(Popups::Top(player.Look()))) {
            savings.SeeTravelPrice(*price);
            player.Note("time-travel-price", *price);
        }
    }
    LeaveVacationPopup(player);
}

void Training::TakeVacation(Player& player, Figure stage) {
    if (!player.Tap(player.Look()["ButtonVacation"])) return;
    player.LetSettle();
    // The first vacation's lesson explains it over the popup.
    player.FinishLessons();
    const Sight popup = Popups::Top(player.Look());
    // A video pays more medals for the same vacation.
    if (!player.Watch(popup["ButtonAds"]) && !player.Tap(popup["ButtonOk"])) return LeaveVacationPopup(player);
    player.Note("vacation", stage);
    lastVacation = stage;
    hasLookedUpTravel = false;
    stages.clear();
    fastest = 0;
    worthSince.reset();
    AwaitWelcome(player, "vacation-medals");
    hasMedalsWaiting = true;
}

// By its close buttons: the way on that closes other popups, the vacation's own button, would take the vacation.
void Training::LeaveVacationPopup(Player& player) {
    for (int popup = 0; popup < kMostVacationPopups; ++popup) {
        const Sight top = Popups::Top(player.Look());
        if (!top.Name().starts_with("UIVacation")) break;
        if (!player.Tap(top["ButtonClose"])) player.PressBack();
        player.LetSettle();
    }
    Popups::Dismiss(player);
}

// The cut scene is locked until it is done; the welcome back says what was paid.
void Training::AwaitWelcome(Player& player, std::string_view event) {
    for (double waited = 0; waited < kLongestCutScene; waited += kGlance) {
        const Sight welcome = Popups::Top(player.Look());
        if (welcome.Name() == "UIVacationRewardPopup" && welcome["ButtonOk"].IsInReach()) {
            player.Note(event, welcome["UIINMedal"]["Label"].Amount());
            break;
        }
        player.Wait(kGlance);
    }
    Popups::Dismiss(player);
}
