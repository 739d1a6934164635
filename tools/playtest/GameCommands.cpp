#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/units/UnitManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "debug/console/Console.h"
#include "engine/serial/Archive.h"
#include "flow/services/local/ServiceFaults.h"
#include "playtest/Commands.h"
#include "playtest/Finger.h"
#include "playtest/Survey.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Diary.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view kAcceptTerms = "UITermsPopup/ButtonOk";
// A first run tells its story before the game; `start` skips it as a player may.
constexpr std::string_view kSkipPrologue = "Prologue/ButtonSkip";
constexpr double kStartPatience = 30;
// Long enough for a popup to spring open, and for the camera to reach the world.
constexpr double kSettleSeconds = 0.6;

void RunStart(Line line) {
    const auto isInGame = [] { return Scene::Current().Name() == "Game"; };
    const auto asksTerms = [] { return !Survey().FindAll(kAcceptTerms).empty(); };
    const auto tellsStory = [] { return !Survey().FindAll(kSkipPrologue).empty(); };
    line.session.RunUntil([&] { return isInGame() || asksTerms() || tellsStory(); }, kStartPatience);
    if (asksTerms()) {
        line.session.RunFor(kSettleSeconds);
        Finger::Tap(line.session, Survey().TouchPoint(kAcceptTerms));
        line.session.RunUntil([&] { return isInGame() || tellsStory(); }, kStartPatience);
    }
    // The skip button takes taps from the story's first frame.
    if (tellsStory()) {
        Finger::Tap(line.session, Survey().TouchPoint(kSkipPrologue));
        line.session.RunUntil(isInGame, kStartPatience);
    }
    if (!isInGame()) throw PlayFailure("the game did not get past the title");
    line.session.RunFor(kSettleSeconds);
}

void RunConsole(Line line) {
    if (!DevConsole::Console::RunCommand(line.arguments.Rest())) throw PlayFailure("the console has no such command");
}

void RunFault(Line line) {
    // Being offline is the device's, not a service's: the game asks the device before it asks any service.
    constexpr std::string_view kOffline = "offline";
    const std::string name = line.arguments.Word();
    if (name == kOffline) {
        line.session.GetDevice().online = false;
        return;
    }
    if (!ServiceFaults::Set(name)) throw PlayFailure("there is no such fault");
    if (name == "none") line.session.GetDevice().online = true;
}

std::string SavedValue(const std::string& pointer) {
    const auto value = Archive::ValueAt(DataManager::GameData().SaveToCloudJson(), pointer);
    if (!value) throw PlayFailure(fmt::format("the save has nothing at '{}'", pointer));
    return *value;
}

// With no pointer, the whole document.
void RunPrint(Line line) {
    line.out << SavedValue(line.arguments.IsEmpty() ? "" : line.arguments.Word()) << '\n';
}

// A saved big number becomes a plain one; anything else stays as it is.
Json Comparable(const std::string& json) {
    const Json value = Json::parse(json, nullptr, false);
    if (value.is_discarded()) return json;
    Infinite big;
    if (!value.is_object() || !value.contains("currentDigit") || !Archive::FromJson(json, big)) return value;
    double number = 0;
    for (const int group : big.IntArr()) number = number * Infinite::kBase + group;
    const int shift = big.CurrentDigit() - Infinite::kGroups;
    const double scale = std::pow(Infinite::kBase, std::abs(shift));
    return shift < 0 ? number / scale : number * scale;
}

bool Holds(const Json& left, std::string_view relation, const Json& right) {
    if (relation == "==") return left == right;
    if (relation == "!=") return left != right;
    if (!left.is_number() || !right.is_number()) throw PlayFailure("only numbers have an order");
    if (relation == "<") return left < right;
    if (relation == "<=") return left <= right;
    if (relation == ">") return left > right;
    if (relation == ">=") return left >= right;
    throw PlayFailure(fmt::format("'{}' is no comparison", relation));
}

void RunExpect(Line line) {
    const Json actual = Comparable(SavedValue(line.arguments.Word()));
    const std::string relation = line.arguments.Word();
    if (!Holds(actual, relation, Comparable(line.arguments.Rest()))) throw PlayFailure("it is " + actual.dump());
}

void RunBot(Line line) {
    const double seconds = line.arguments.Seconds();
    Diary diary(line.arguments.Text());
    Bot::Play(line.session, seconds, diary);
}

constexpr Command kCommands[] = {{"start", RunStart}, {"console", RunConsole}, {"fault", RunFault},
                                 {"print", RunPrint}, {"expect", RunExpect},   {"bot", RunBot}};

}  // namespace

std::span<const Command> GameCommands() {
    return kCommands;
}

std::optional<int> CountHeroes() {
    if (!UnitManager::IsValid()) return std::nullopt;
    return static_cast<int>(UnitManager::Instance()->CharacterBattleGuidList.size());
}
