#include <fmt/format.h>

#include <set>

#include "playtest/Commands.h"
#include "playtest/Script.h"
#include "playtest/monkey/Monkey.h"

namespace {

constexpr float kShortestSpell = 5;
constexpr float kLongestSpell = 30;
// From a blink to several days. The last two outlast the rest that the cloud takes after a load.
constexpr int kAbsences[] = {2, 90, 1'200, 30'000, 260'000};
constexpr std::string_view kCloudSave[] = {"ButtonOption", "ButtonCloudSave", "UIAlertIconPopup/ButtonYes"};
constexpr std::string_view kCloudLoad[] = {"ButtonOption", "ButtonCloudLoad", "GoButtonLoad",
                                           "UIAlertIconPopup/ButtonYes"};

// The ways into the shop and every mode, each as far in as a tap goes: the monkey is let loose inside. A place still
// locked stops the errand at its button, and a tutorial that starts on the way is followed home.
constexpr std::string_view kShop[] = {"TabShop"};
constexpr std::string_view kWorldMap[] = {"TabWorldMap"};
constexpr std::string_view kRaid[] = {"TabWorldMap", "ButtonRaid", "ButtonChallenge"};
constexpr std::string_view kBossChallenge[] = {"TabWorldMap", "ButtonBossChallenge", "GoFreeButton"};
constexpr std::string_view kColosseum[] = {"TabWorldMap", "ButtonBattle", "MatchingBtn"};
constexpr std::string_view kAdventure[] = {"TabWorldMap", "ButtonAdventureMap"};
constexpr std::string_view kMine[] = {"TabWorldMap", "ButtonJewelMine"};
constexpr std::string_view kTraining[] = {"TabTraining"};
constexpr std::string_view kRelicShop[] = {"TabTraining", "Tabs/TabRelic", "ButtonRelicShop"};
constexpr std::string_view kTimeTravel[] = {"TabTraining", "ButtonVacation", "UIVacationPopup/ButtonTravel"};

struct Visit final {
    std::string_view place;
    std::span<const std::string_view> taps;
};
constexpr Visit kVisits[] = {{"shop", kShop},
                             {"raid", kRaid},
                             {"boss_challenge", kBossChallenge},
                             {"colosseum", kColosseum},
                             {"world_map", kWorldMap},
                             {"adventure", kAdventure},
                             {"mine", kMine},
                             {"relic_shop", kRelicShop},
                             {"training", kTraining},
                             {"time_travel", kTimeTravel}};

void RunMonkey(Line line) {
    Monkey(line.session).Play(line.arguments.Seconds());
}

// Spells of monkey, each cut short by the next of the things that happen to a real game, or by a visit to a place that
// random taps would seldom reach.
void RunOrdeal(Line line) {
    Monkey monkey(line.session);
    const auto absence = [&] { return kAbsences[monkey.Dice().Range(0, static_cast<int>(std::size(kAbsences)))]; };
    const auto run = [&](std::string_view text) { Script::RunLine(line.session, text, line.out); };
    int aways = 0, relaunches = 0, cloudSaves = 0, cloudLoads = 0;
    const std::function<void()> upsets[] = {
        [&] { cloudSaves += monkey.RunErrand(kCloudSave); },
        [&] {
            run(fmt::format("away {}", absence()));
            ++aways;
        },
        [&] { cloudLoads += monkey.RunErrand(kCloudLoad); },
        [&] {
            run(fmt::format("relaunch {}", absence()));
            run("start");
            ++relaunches;
        },
        [&] { monkey.GoHome(); },
    };

    std::set<std::string_view> placesReached;
    const auto visit = [&](const Visit& place) {
        if (monkey.RunErrand(place.taps)) placesReached.insert(place.place);
    };

    double secondsLeft = line.arguments.Seconds();
    for (std::size_t turn = 0; secondsLeft > 0; ++turn) {
        // Every other turn ends in a visit, so that the next spell is played inside it.
        if (turn % 2 == 1) visit(kVisits[turn / 2 % std::size(kVisits)]);
        const double spell = std::min<double>(secondsLeft, monkey.Dice().Range(kShortestSpell, kLongestSpell));
        monkey.Play(spell);
        secondsLeft -= spell;
        if (turn % 2 == 0) upsets[turn / 2 % std::size(upsets)]();
    }
    monkey.GoHome();
    line.out << fmt::format(
        R"({{"aways":{},"relaunches":{},"cloud_saves":{},"cloud_loads":{},"places":"{}","targets":{},"popups":"{}"}})"
        "\n",
        aways, relaunches, cloudSaves, cloudLoads, fmt::join(placesReached, " "), monkey.TargetsTouched(),
        fmt::join(monkey.PopupsSeen(), " "));
}

void RunHome(Line line) {
    Monkey(line.session).GoHome();
}

constexpr Command kCommands[] = {{"monkey", RunMonkey}, {"ordeal", RunOrdeal}, {"home", RunHome}};

}  // namespace

std::span<const Command> MonkeyCommands() {
    return kCommands;
}
