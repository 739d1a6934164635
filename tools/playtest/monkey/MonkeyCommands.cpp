#include <fmt/format.h>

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

void RunMonkey(Line line) {
    Monkey(line.session).Play(line.arguments.Seconds());
}

// Spells of monkey, each cut short by the next of the things that happen to a real game.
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

    double secondsLeft = line.arguments.Seconds();
    for (std::size_t turn = 0; secondsLeft > 0; ++turn) {
        const double spell = std::min<double>(secondsLeft, monkey.Dice().Range(kShortestSpell, kLongestSpell));
        monkey.Play(spell);
        secondsLeft -= spell;
        upsets[turn % std::size(upsets)]();
    }
    monkey.GoHome();
    line.out << fmt::format(
        R"({{"aways":{},"relaunches":{},"cloud_saves":{},"cloud_loads":{},"targets":{},"popups":"{}"}})"
        "\n",
        aways, relaunches, cloudSaves, cloudLoads, monkey.TargetsTouched(), fmt::join(monkey.PopupsSeen(), " "));
}

void RunHome(Line line) {
    Monkey(line.session).GoHome();
}

constexpr Command kCommands[] = {{"monkey", RunMonkey}, {"ordeal", RunOrdeal}, {"home", RunHome}};

}  // namespace

std::span<const Command> MonkeyCommands() {
    return kCommands;
}
