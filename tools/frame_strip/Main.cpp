// Draws the clips of skeletons frame by frame, a row to a clip, through the game's own renderer, to be looked at.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/platform/Process.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"

namespace {

// How much of a cell the figure at rest fills; the remainder is room to move.
constexpr float kFigureShare = 0.62f;

struct Options {
    std::string file;
    std::vector<std::string> figures;
    std::vector<std::string> clips;
    int cell = 150;
    int frames = 12;
};

// Holds names rather than pointers, because the rows are listed under one engine and drawn under
// the next.
struct Row {
    std::string skeleton;
    std::string clip;
    // Names of a skin and of attachments.
    std::vector<std::string> outfit;
};

std::vector<Row> ListRows(const Options& options) {
    std::vector<Row> rows;
    for (std::string figure : options.figures) {
        // "hero+red+sword" becomes the words hero, red and sword: the first names the skeleton,
        // the others the outfit, which each of its rows repeats. The words are views into this
        // copy of the figure.
        std::ranges::replace(figure, '+', ' ');
        const std::vector<std::string_view> words = SplitWords(figure);
        const SkeletonData* data = words.empty() ? nullptr : Skeletons::Find(words.front());
        if (!data) throw std::runtime_error(fmt::format("there is no skeleton '{}'", figure));
        for (const Clip& clip : data->clips) {
            if (!options.clips.empty() && std::ranges::count(options.clips, clip.name) == 0) continue;
            rows.push_back({data->name, clip.name, {words.begin() + 1, words.end()}});
        }
    }
    // Also keeps the sheet's height, which Draw divides by, above zero.
    if (rows.empty()) throw std::runtime_error("no clip matches");
    return rows;
}

// A skin takes precedence when a name is both. Otherwise the name must be that of an attachment,
// and leads both to its slot and to its sprite.
void Dress(Skeleton& skeleton, const std::string& name) {
    if (skeleton.HasSkin(name)) return skeleton.SetSkin(name);
    const Slot* slot = skeleton.FindSlot(name);
    if (!slot) throw std::runtime_error(fmt::format("'{}' is neither a skin nor an attachment", name));
    skeleton.SetAttachment(*slot, Sprites::Find(name));
}

// The figure's clock is set so that one engine step takes it `share` of the way through the clip.
void AddFrame(Node& sheet, const Row& row, Vec2 center, float cell, float share) {
    Node* node = sheet.AddChild(row.skeleton);
    auto* skeleton = node->AddComponent<Skeleton>();
    skeleton->SetData(Skeletons::Find(row.skeleton));
    for (const std::string& name : row.outfit) Dress(*skeleton, name);
    TrackEntry* entry = skeleton->SetAnimation(row.clip, false);
    // A step lasts 1 / kFramesPerSecond seconds, which cancels the last factor. For a clip of 2 s
    // and a share of 0.25, at 60 frames a second, the scale is 30 and one step lands on 0.5 s.
    entry->SetTimeScale(share * entry->AnimationEnd() * Time::kFramesPerSecond);

    // The first skin's bounds serve whatever the outfit, so a skeleton keeps one size in all its
    // rows.
    const Rect bounds = skeleton->Data()->skins.front().bounds;
    // A tall figure fills 0.62 of the cell's height, a wide one the cell's full width. In a cell
    // of 150, 100 by 200 gives 93 / 200 = 0.465, and 400 by 200 gives 93 / 248 = 0.375.
    const float scale = cell * kFigureShare / std::max(bounds.Height(), bounds.Width() * kFigureShare);
    node->SetLocalScale(scale);
    // Puts the bottom of the bounds 0.46 of a cell below the centre, just above the cell's lower
    // edge, wherever the skeleton has its origin.
    node->SetLocalPosition(center - Vec2(0, bounds.min.y * scale + cell * 0.46f));
}

void Draw(const Options& options) {
    SimulatedDevice device;
    device.assetFolder = Process::FindAssetFolder();
    // The engine is told the screen's size when it is made, so a first one only counts.
    const std::vector<Row> rows = [&] {
        const Engine counter(device);
        return ListRows(options);
    }();
    const Vec2Int size = options.cell * Vec2Int(options.frames, rows.size());

    const Window window(Window::Offscreen{size});
    Engine engine(device, {.screenSize = size});
    Node* canvas = Templates::Current().InstantiateText(
        fmt::format(R"(<Canvas><Image anchor="fill" color="#7fb4d8"/><Node anchor="top left" scale="{}"/></Canvas>)",
                    Canvas::kHeight / size.y));
    Node* sheet = canvas->Child(1);
    const float cell = options.cell;
    for (float top = 0; const Row& row : rows) {
        for (int i = 0; i < options.frames; ++i) {
            // The share stops short of 1: with 12 frames the last is 11 / 12, so the clip's very
            // end is not drawn.
            AddFrame(*sheet, row, {(i + 0.5f) * cell, top - cell / 2}, cell, static_cast<float>(i) / options.frames);
        }
        Templates::Current().InstantiateText(
            fmt::format(R"(<Text x="{0}" y="{1}" width="{2}" height="20" fontSize="15" outline="#2b2135" text="{3}"/>)",
                        cell / 2, top - 10, cell, row.clip),
            sheet);
        top -= cell;
    }
    // Exactly one step, after all the figures are in place: their time scales are reckoned for it,
    // and a second would carry the clips on past their shares.
    engine.Step();
    Renderer renderer;
    renderer.DrawFrame(size);
    renderer.Capture().SavePng(options.file);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Draws the clips of skeletons frame by frame into one picture.");
    commandLine.add_option("file", options.file, "The PNG file to write")->required();
    commandLine.add_option("figures", options.figures, "Each is SKELETON[+SKIN][+ATTACHMENT]...")->required();
    commandLine.add_option("--clips", options.clips, "Only the clips of these names")->delimiter(',');
    commandLine.add_option("--cell", options.cell, "Pixels a frame")->check(CLI::Range(32, 1024));
    commandLine.add_option("--frames", options.frames, "Frames a clip")->check(CLI::Range(1, 64));
    CLI11_PARSE(commandLine, argc, argv);

    Draw(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "frame_strip: {}\n", error.what());
    return EXIT_FAILURE;
}
