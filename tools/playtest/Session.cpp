#include "playtest/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>

#include "engine/base/Diagnostics.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Process.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/text/Translator.h"
#include "engine/ui/Text.h"
#include "playtest/Arguments.h"
#include "playtest/Finger.h"

namespace {

// Without drawing, the labels on screen are laid out twice a second, and after every line of the script: a label
// shown for less than that is not read by a player either.
constexpr int kFramesBetweenLabelChecks = Time::kFramesPerSecond / 2;
// Width over height of the screens that the layouts are made for; any other is letterboxed.
constexpr float kNarrowest = 9.0f / 20;
constexpr float kWidest = 9.0f / 16;

Vec2Int ScreenWithin(Vec2Int size) {
    return glm::max(glm::min(size, Vec2Int(CeilToInt(size.y * kWidest), CeilToInt(size.x / kNarrowest))), 1);
}

std::map<std::filesystem::path, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        files[entry.path()] = std::string(std::istreambuf_iterator<char>(stream), {});
    }
    return files;
}

int FramesIn(double seconds) {
    return SaturateCast<int>(std::round(seconds * Time::kFramesPerSecond));
}

}  // namespace

Session::Session(PlayOptions playOptions) : options(std::move(playOptions)) {
    device.assetFolder = options.assetFolder.empty() ? Process::FindAssetFolder().string() : options.assetFolder;
    if (!options.dataFolder.empty()) device.dataFolder = options.dataFolder;
    device.startUnixSeconds = options.startUnixSeconds.value_or(device.startUnixSeconds);
    device.utcOffsetMinutes = options.utcOffsetMinutes;
    device.language = options.language;
    lock.emplace(device.dataFolder);
    Launch();
}

Session::~Session() = default;

void Session::Launch() {
    Finger::Forget();
    // A relaunch with the same seed would hand out the same identifiers again.
    engine = std::make_unique<Engine>(device, EngineOptions{options.seed + launches++, ScreenWithin(options.size)});
    if (options.assetFolder.empty()) {
        application = std::make_unique<Application>(*engine, options.application);
    } else {
        Translator::Current().SetLanguage(options.language);
    }
    Step();
}

void Session::Quit() {
    Problems();
    renderer.reset();
    application.reset();
    engine.reset();
}

void Session::Relaunch(double secondsAway) {
    Quit();
    device.Advance(secondsAway);
    Launch();
}

void Session::Kill(double secondsAway) {
    if (!engine->IsQuitting()) {
        // The files as they are now are all that a killed game leaves; whatever its quit would write is undone.
        const std::map<std::filesystem::path, std::string> left = FilesIn(device.dataFolder);
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(device.dataFolder)) {
            std::filesystem::remove_all(entry);
        }
        for (const auto& [path, bytes] : left) {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << bytes;
        }
    }
    Relaunch(secondsAway);
}

void Session::Reinstall(std::string_view folderName) {
    Quit();
    device.dataFolder /= folderName;
    std::filesystem::create_directory(device.dataFolder);
    lock.emplace(device.dataFolder);
    Launch();
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (engine->IsQuitting()) throw PlayFailure("the game has quit");
        if (engine->IsPaused()) throw PlayFailure("the game is in the background: it only goes on after away or kill");
        // Frames that nobody draws let what only shows wait.
        if (Looks::AreDrawn() != static_cast<bool>(drawFrame)) Looks::SetDrawn(static_cast<bool>(drawFrame));
        engine->Step();
        if (drawFrame) {
            drawFrame();
        } else if (Time::FrameCount() % kFramesBetweenLabelChecks == 0) {
            CheckLabels();
        }
    }
}

void Session::RunFor(double seconds) {
    Step(FramesIn(seconds));
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

Node* Session::Show(std::string_view templateName) {
    if (showcase) showcase->Destroy();
    showcase = Templates::Current().InstantiateText(R"(<Canvas name="Showcase" order="20000"/>)");
    const Ref<Node> shown = Templates::Current().Instantiate(templateName, showcase);
    if (!shown) throw PlayFailure(fmt::format("there is no template '{}'", templateName));
    shown->SetActive(true);
    Step();
    return shown;
}

Renderer& Session::Draw(Atlas::Misses misses) {
    if (!window) window = std::make_unique<Window>(Window::Offscreen{options.size});
    if (!renderer) renderer = std::make_unique<Renderer>();
    Looks::Settle();
    renderer->DrawFrame(options.size, misses);
    return *renderer;
}

// Only a label's layout can report a fault, and a label laid out already for what it shows now reports nothing new:
// of the labels on screen, only those that would be laid out anew are looked for.
// What shows no label until it is seen (a damage number popped unseen) waits: the check has its text laid out
// instead, which reports the same faults.
void Session::CheckLabels() {
    Looks::SettleForLabels();
    shownLabels.clear();
    // Only a running label can be on screen: those of closed screens are not even looked at.
    Text::ForgetStopped();
    for (const Ref<Text>& label : Text::AllRunning()) {
        const Node& node = *label->GetNode();
        if (!label->IsEnabled() || !node.ActiveInHierarchy() || !node.IsDrawnInHierarchy()) continue;
        if (node.GetGraphic() != label.Get() || label->IsLaidOut()) continue;
        const std::optional<int> order = ShownOrder(*label);
        if (!order) continue;
        std::vector<int> place;
        for (const Node* step = &node; step->Parent(); step = step->Parent()) place.push_back(step->SiblingIndex());
        std::ranges::reverse(place);
        shownLabels.push_back({label.Get(), *order, std::move(place)});
    }
    // In the order drawing lays them out, so that their faults are reported in that order too.
    std::ranges::sort(shownLabels, [](const ShownLabel& a, const ShownLabel& b) {
        return a.order != b.order ? a.order < b.order : a.place < b.place;
    });
    for (const ShownLabel& label : shownLabels) label.text->Layout();
}

// The walk of DrawList from the root down to the label's node, less the other graphics.
std::optional<int> Session::ShownOrder(const Text& label) {
    std::vector<const Node*> way;
    for (const Node* step = label.GetNode(); step; step = step->Parent()) way.push_back(step);
    int order = 0;
    float alpha = 1;
    Rect clip = Screen::View();
    for (const Node* node : std::views::reverse(way)) {
        order = node->OwnSortingOrder().value_or(order);
        alpha *= node->Alpha();
        if (node->Clips()) clip = clip.Intersection(node->WorldRect());
        if (clip.IsEmpty() || alpha <= 0) return std::nullopt;
    }
    if (!label.WorldBounds().Overlaps(clip)) return std::nullopt;
    return order;
}

const std::vector<std::string>& Session::Problems() {
    // A relaunch that failed leaves no engine.
    if (!engine) return problems;
    for (const std::string& problem : Diagnostics::Problems()) {
        if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(problem);
    }
    return problems;
}
