#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/units/UnitManager.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialsPassed.h"
#include "debug/console/Console.h"
#include "engine/serial/Archive.h"
#include "flow/services/local/ServiceFaults.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "playtest/Commands.h"
#include "playtest/Finger.h"
#include "playtest/Lesson.h"
#include "playtest/Survey.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Diary.h"
#include "tutorial/guide/UIGuideManager.h"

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

// The screens that a tutorial opens as it plays, which open by themselves once it is marked done.
constexpr eContentUnlock kTaughtContents[] = {eContentUnlock::None,
                                              eContentUnlock::UIStageSkill,
                                              eContentUnlock::UIRebirth,
                                              eContentUnlock::UIFactoryManagement,
                                              eContentUnlock::UIFactoryUpgrade,
                                              eContentUnlock::GoldGear,
                                              eContentUnlock::WorldMapSkill,
                                              eContentUnlock::UIBooster};

// Marks done the tutorials of what a console line has moved the save past. Only what the line itself moved past
// counts, so that a lesson that the script has played its way to still runs.
void CompleteTutorialsPassed(const std::vector<eTutorialState>& passedBefore, int guideBefore) {
    GameData& game = DataManager::GameData();
    std::vector<eTutorialState> passed = TutorialsPassed::Outgrown(game.userData);
    std::erase_if(passed, [&](eTutorialState tutorial) {
        return std::ranges::find(passedBefore, tutorial) != passedBefore.end();
    });
    if (TutorialsPassed::Complete(game, passed) && ContentUnlockManager::IsValid()) {
        for (const eContentUnlock content : kTaughtContents)
            ContentUnlockManager::Instance()->UnlockContent(content, true);
    }
    if (game.userData.currentGuideNumber != guideBefore && UIGuideManager::IsValid()) {
        UIGuideManager::Instance()->ReflashGuide();
    }
}

// A line that sets the game ahead (a level, lines, skills) counts the lessons of what it set up as taught, as a save
// from before the lessons does: a script about the raid that jumps to level 20 is not shown the shop's first box.
void RunConsole(Line line) {
    const UserData& user = DataManager::UserData();
    const std::vector<eTutorialState> passedBefore = TutorialsPassed::Outgrown(user);
    const int guideBefore = user.currentGuideNumber;
    if (!DevConsole::Console::RunCommand(line.arguments.Rest())) throw PlayFailure("the console has no such command");
    if (GlobalData::IsShowTutorial()) CompleteTutorialsPassed(passedBefore, guideBefore);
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

// Plays the tutorials on screen, such as the one a new game opens with, as a player does.
void RunLesson(Line line) {
    constexpr double kLessonPatience = 180;
    Lesson::Follow(line.session, line.arguments.IsEmpty() ? kLessonPatience : line.arguments.Seconds());
}

void RunBot(Line line) {
    const double seconds = line.arguments.Seconds();
    std::string diaryPath = line.arguments.Text();
    // A leading word picks the profile: "videos" watches every video offered.
    constexpr std::string_view kVideos = "videos";
    Bot::eProfile profile = Bot::eProfile::Free;
    if (diaryPath == kVideos || diaryPath.starts_with(std::string(kVideos) + ' ')) {
        profile = Bot::eProfile::Videos;
        diaryPath = Arguments(std::string_view(diaryPath).substr(kVideos.size())).Text();
    }
    Diary diary(diaryPath);
    Bot::Play(line.session, seconds, diary, profile);
}

constexpr Command kCommands[] = {{"start", RunStart},  {"console", RunConsole}, {"fault", RunFault},
                                 {"print", RunPrint},  {"expect", RunExpect},   {"bot", RunBot},
                                 {"lesson", RunLesson}};

}  // namespace

std::span<const Command> GameCommands() {
    return kCommands;
}

std::optional<int> CountHeroes() {
    if (!UnitManager::IsValid()) return std::nullopt;
    return static_cast<int>(UnitManager::Instance()->CharacterBattleGuidList.size());
}
