// Draws sprites side by side with their names, through the game's own renderer, to be looked at.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/platform/Process.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// In pixels of the sheet.
constexpr int kCaptionHeight = 22;
constexpr int kGap = 8;

struct Options {
    std::string file;
    std::vector<std::string> filters;
    int cell = 160;
    int columns = 8;
    std::string background = "#4d4368";
};

bool Matches(std::string_view name, const std::filesystem::path& file, const std::vector<std::string>& filters) {
    return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
               return name.starts_with(filter) || file.string().find("/" + filter + "/") != std::string::npos;
           });
}

std::vector<const Sprite*> Choose(const std::vector<std::string>& filters) {
    SpriteLibrary& library = SpriteLibrary::Current();
    const std::filesystem::path root = Device::Current().AssetFolder() / "sprites";
    std::vector<const Sprite*> chosen;
    for (const std::string& stem : library.Stems()) {
        if (!Matches(stem, "/" / library.FileOf(stem).lexically_relative(root), filters)) continue;
        for (const Sprite& sprite : library.SpritesOf(stem)) chosen.push_back(&sprite);
    }
    if (chosen.empty()) throw std::runtime_error("no sprite matches");
    return chosen;
}

void AddCell(Node& sheet, const Sprite& sprite, Vec2 center, float side) {
    Node* cell = Templates::Current().InstantiateText(
        fmt::format(R"(<Node x="{}" y="{}"><Image color="#ffffff10"/><Image/>
                         <Text y="{}" width="{}" height="{}" fontSize="15" outline="#2b2135" wrap="false"/></Node>)",
                    center.x, center.y, -(side + kCaptionHeight) / 2, side + kGap, kCaptionHeight),
        &sheet);
    const Vec2 size = sprite.size * std::min({1.0f, side / sprite.size.x, side / sprite.size.y});
    cell->Child(0)->SetSize(size);
    cell->Child(1)->SetSize(size);
    cell->Child(1)->GetComponent<Image>()->SetSprite(&sprite);
    cell->Child(1)->GetComponent<Image>()->SetType(ImageType::Simple);
    cell->Child(2)->GetComponent<Text>()->SetText(sprite.name);
}

void Draw(const Options& options) {
    SimulatedDevice device;
    device.assetFolder = Process::FindAssetFolder();
    // The engine is told the screen's size when it is made, so a first one only counts.
    const int count = [&] {
        const Engine counter(device);
        return static_cast<int>(Choose(options.filters).size());
    }();
    const int columns = std::min(options.columns, count);
    const Vec2Int pitch(options.cell + kGap, options.cell + kGap + kCaptionHeight);
    const Vec2Int size = pitch * Vec2Int(columns, (count + columns - 1) / columns);

    const Window window(Window::Offscreen{size});
    const Engine engine(device, {.screenSize = size});
    Node* canvas = Templates::Current().InstantiateText(
        fmt::format(R"(<Canvas><Image anchor="fill" color="{}"/><Node anchor="top left" scale="{}"/></Canvas>)",
                    options.background, Canvas::kHeight / size.y));
    for (int i = 0; const Sprite* sprite : Choose(options.filters)) {
        const Vec2 center = Vec2(pitch * Vec2Int(i % columns, i / columns)) + pitch.x / 2.0f;
        AddCell(*canvas->Child(1), *sprite, {center.x, -center.y}, options.cell);
        ++i;
    }
    Renderer renderer(size.y);
    renderer.DrawFrame(size);
    renderer.Capture().SavePng(options.file);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Draws sprites with their names into one picture.");
    commandLine.add_option("file", options.file, "The PNG file to write")->required();
    commandLine.add_option("filters", options.filters, "Folders of assets/sprites, or beginnings of names");
    commandLine.add_option("--cell", options.cell, "Pixels a sprite may take; larger ones shrink")
        ->check(CLI::Range(16, 2048));
    commandLine.add_option("--columns", options.columns, "Sprites a row")->check(CLI::Range(1, 64));
    commandLine.add_option("--background", options.background, "A colour");
    CLI11_PARSE(commandLine, argc, argv);

    Draw(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "contact_sheet: {}\n", error.what());
    return EXIT_FAILURE;
}
