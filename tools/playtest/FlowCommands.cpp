#include <fmt/format.h>

#include <cmath>

#include "engine/base/Math.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Survey.h"

namespace {

constexpr double kDefaultPatience = 10;

void RunWait(Line line) {
    line.session.RunFor(line.arguments.Seconds());
}

void RunUntil(Line line) {
    const std::string path = line.arguments.Word();
    const double seconds = line.arguments.IsEmpty() ? kDefaultPatience : line.arguments.Seconds();
    if (!line.session.RunUntil([&] { return !Survey().FindAll(path).empty(); }, seconds)) {
        throw PlayFailure(fmt::format("'{}' was not visible within {} s", path, seconds));
    }
}

void RunAway(Line line) {
    const double seconds = line.arguments.Seconds();
    line.session.GetEngine().SetPaused(true);
    line.session.GetDevice().Advance(seconds);
    line.session.GetEngine().SetPaused(false);
    line.session.Step();
}

// The device's clock set by hand, forward or back; the running game keeps counting from the clock it launched with.
void RunClock(Line line) {
    line.session.GetDevice().startUnixSeconds += SaturateCast<std::int64_t>(std::round(line.arguments.Number()));
}

void RunRelaunch(Line line) {
    line.session.Relaunch(line.arguments.IsEmpty() ? 0 : line.arguments.Seconds());
}

// What a phone does to an app that the player leaves: it may come back, or be ended there.
void RunPause(Line line) {
    line.session.GetEngine().SetPaused(true);
}

// The window's close button, which asks the game to quit as the back key's question does.
void RunClose(Line line) {
    line.session.GetEngine().Quit();
}

void RunKill(Line line) {
    line.session.Kill(line.arguments.IsEmpty() ? 0 : line.arguments.Seconds());
}

// A script reaches nothing outside its data folder.
std::filesystem::path PathInside(const std::string& word) {
    const std::filesystem::path path = std::filesystem::path(word).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..") throw PlayFailure("the path must lie in the data folder");
    return path;
}

void RunReinstall(Line line) {
    line.session.Reinstall(PathInside(line.arguments.Word()).string());
}

void RunWrite(Line line) {
    const std::filesystem::path path = line.session.GetDevice().dataFolder / PathInside(line.arguments.Word());
    std::string text = line.arguments.Text();
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    std::filesystem::create_directories(path.parent_path());
    if (!Files::Current().Write(path, text)) throw PlayFailure("the file could not be written");
}

void RunScene(Line line) {
    Scene::Current().Load(line.arguments.Word());
    line.session.Step();
}

void RunShow(Line line) {
    const Node* shown = line.session.Show(line.arguments.Word());
    if (!shown) return;
    // Hidden labels are asked for their text too, so that a missing key is named.
    for (const Text* text : shown->GetComponentsInChildren<Text>()) text->GetText();
}

constexpr Command kCommands[] = {{"wait", RunWait},         {"until", RunUntil},         {"away", RunAway},
                                 {"relaunch", RunRelaunch}, {"reinstall", RunReinstall}, {"write", RunWrite},
                                 {"scene", RunScene},       {"show", RunShow},           {"pause", RunPause},
                                 {"close", RunClose},       {"kill", RunKill},           {"clock", RunClock}};

}  // namespace

std::span<const Command> FlowCommands() {
    return kCommands;
}
