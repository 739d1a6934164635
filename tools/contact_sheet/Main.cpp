// Draws sprites side by side with their names, through the game's own renderer, to be looked at.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <map>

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
// Counts once in each direction of the pitch, and widens each caption past its cell so that the
// captions of neighbours just meet.
constexpr int kGap = 8;

struct Options {
    std::string file;
    std::vector<std::string> filters;
    int cell = 160;
    int columns = 8;
    std::string background = "#4d4368";
    // Above 0, lists look-alikes instead of writing a sheet.
    float twins = 0;
};

// A sprite drawn small, for telling look-alikes apart: colour and coverage per block.
struct Fingerprint {
    // Take divides the cell's side by this in whole numbers, so it must not exceed the smallest
    // side that --cell accepts: 16 / 12 gives blocks of 1 pixel.
    static constexpr int kBlocks = 12;
    std::array<glm::vec3, kBlocks * kBlocks> colour{};
    std::array<float, kBlocks * kBlocks> cover{};
};

// A filter matches as the beginning of a name or as a whole folder at any depth: "ui" finds
// /ui/button.png and /menu/ui/button.png, but not /gui/button.png by its folder.
bool Matches(std::string_view name, const std::filesystem::path& file, const std::vector<std::string>& filters) {
    return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
               return name.starts_with(filter) || file.string().find("/" + filter + "/") != std::string::npos;
           });
}

// Callers rely on the same order at each call, since a sprite's place in the list decides its
// cell. An empty result throws, which keeps the column count that Draw divides by above zero.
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

// Adds one cell around its centre, in sheet pixels with y upwards. The child indexes below follow
// the order in the markup: box, sprite, caption.
void AddCell(Node& sheet, const Sprite& sprite, Vec2 center, float side, bool fill) {
    Node* cell = Templates::Current().InstantiateText(
        fmt::format(R"(<Node x="{}" y="{}"><Image color="#ffffff10"/><Image/>
                         <Text y="{}" width="{}" height="{}" fontSize="15" outline="#2b2135" wrap="false"/></Node>)",
                    center.x, center.y, -(side + kCaptionHeight) / 2, side + kGap, kCaptionHeight),
        &sheet);
    // Look-alikes are compared at one size, so that a copy drawn larger is still found.
    const float most = std::min(side / sprite.size.x, side / sprite.size.y);
    // With a side of 160, a 320 by 80 sprite becomes 160 by 40 in both modes; a 40 by 20 one keeps
    // its size unless it is to fill, when it becomes 160 by 80.
    const Vec2 size = sprite.size * (fill ? most : std::min(1.0f, most));
    // The faint square that shows a sprite's box would count as cover among look-alikes.
    cell->Child(0)->SetSize(fill ? Vec2(0) : size);
    cell->Child(1)->SetSize(size);
    cell->Child(1)->GetComponent<Image>()->SetSprite(&sprite);
    cell->Child(1)->GetComponent<Image>()->SetType(ImageType::Simple);
    cell->Child(2)->GetComponent<Text>()->SetText(sprite.name);
}

Fingerprint Take(const Bitmap& picture, Vec2Int corner, int side, glm::vec3 background) {
    Fingerprint print;
    // Rounds down, so a strip at the right and bottom may go unread: a side of 160 gives a step of
    // 13, and 12 * 13 = 156 leaves out the last 4 pixels, for each sprite alike.
    const int step = side / Fingerprint::kBlocks;
    for (int block = 0; block < Fingerprint::kBlocks * Fingerprint::kBlocks; ++block) {
        glm::vec3 sum(0);
        float covered = 0;
        for (int y = 0; y < step; ++y)
            for (int x = 0; x < step; ++x) {
                const Bitmap::Pixel pixel = picture.At(corner.x + block % Fingerprint::kBlocks * step + x,
                                                       corner.y + block / Fingerprint::kBlocks * step + y);
                const glm::vec3 colour = glm::vec3(pixel) / 255.0f;
                sum += colour;
                // Covered means further than 0.04 from the background, about 10 of 255 levels in
                // one channel. Parts of a sprite in nearly the background's colour count as empty.
                covered += glm::length(colour - background) > 0.04f ? 1.0f : 0.0f;
            }
        print.colour[block] = sum / float(step * step);
        print.cover[block] = covered / float(step * step);
    }
    return print;
}

// Mean differences of colour and of coverage, 0 for the same picture.
std::pair<float, float> Distance(const Fingerprint& a, const Fingerprint& b) {
    float colour = 0;
    float cover = 0;
    for (std::size_t block = 0; block < a.cover.size(); ++block) {
        const glm::vec3 step = glm::abs(a.colour[block] - b.colour[block]);
        colour += (step.x + step.y + step.z) / 3;
        cover += std::abs(a.cover[block] - b.cover[block]);
    }
    return {colour / float(a.cover.size()), cover / float(a.cover.size())};
}

// Prints the names that share one drawing, then the pairs whose pictures differ by less than the threshold, in colour
// (the same picture) or only in coverage (the same shape in other colours).
void ListTwins(const std::vector<const Sprite*>& sprites, const Bitmap& picture, Vec2Int pitch, int columns, int side,
               float threshold) {
    std::map<const Drawing*, std::vector<std::string>> byDrawing;
    for (const Sprite* sprite : sprites) byDrawing[sprite->drawing.get()].push_back(sprite->name);
    for (const auto& [drawing, names] : byDrawing)
        if (drawing && names.size() > 1) fmt::print("one drawing: {}\n", fmt::join(names, " "));

    // The cells start half a gap in, so this corner pixel holds plain background as the renderer
    // drew it.
    const glm::vec3 background = glm::vec3(picture.At(0, 0)) / 255.0f;
    std::vector<Fingerprint> prints;
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
        // Must give the same centres as Draw. Half the pitch's width serves both axes, which
        // leaves the caption's height below the square: with cells of 160 and 8 columns, sprite 9
        // sits at (168 + 84, 190 + 84) = (252, 274).
        const Vec2Int center = pitch * Vec2Int(i % columns, i / columns) + pitch.x / 2;
        prints.push_back(Take(picture, center - side / 2, side, background));
    }
    for (std::size_t a = 0; a < sprites.size(); ++a)
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            if (sprites[a]->drawing == sprites[b]->drawing) continue;
            // Coverage alone decides whether a pair is listed, and colour only picks its label: at
            // a threshold of 0.02, differences of 0.150 in colour and 0.010 in coverage print as
            // the same shape.
            const auto [colour, cover] = Distance(prints[a], prints[b]);
            if (cover < threshold)
                fmt::print("{} {:.3f} {:.3f}: {} {}\n", colour < threshold ? "same picture" : "same shape  ", colour,
                           cover, sprites[a]->name, sprites[b]->name);
        }
}

void Draw(const Options& options) {
    SimulatedDevice device;
    device.assetFolder = Process::FindAssetFolder();
    // The engine is told the screen's size when it is made, so a first one only counts.
    const int count = [&] {
        // Gone when the lambda returns, before the second engine is made; only the count leaves,
        // not pointers to sprites.
        const Engine counter(device);
        return static_cast<int>(Choose(options.filters).size());
    }();
    const int columns = std::min(options.columns, count);
    const Vec2Int pitch(options.cell + kGap, options.cell + kGap + kCaptionHeight);
    // Rounds the rows up: 20 sprites in 8 columns take (20 + 7) / 8 = 3 rows, so cells of 160 make
    // a sheet of 1344 by 570.
    const Vec2Int size = pitch * Vec2Int(columns, (count + columns - 1) / columns);

    const Window window(Window::Offscreen{size});
    const Engine engine(device, {.screenSize = size});
    // The scale makes one unit under the second child one pixel of the sheet, which lets AddCell
    // work in pixels.
    Node* canvas = Templates::Current().InstantiateText(
        fmt::format(R"(<Canvas><Image anchor="fill" color="{}"/><Node anchor="top left" scale="{}"/></Canvas>)",
                    options.background, Canvas::kHeight / size.y));
    for (int i = 0; const Sprite* sprite : Choose(options.filters)) {
        const Vec2 center = Vec2(pitch * Vec2Int(i % columns, i / columns)) + pitch.x / 2.0f;
        AddCell(*canvas->Child(1), *sprite, {center.x, -center.y}, options.cell, options.twins > 0);
        ++i;
    }
    Renderer renderer(size.y);
    renderer.DrawFrame(size);
    const Bitmap picture = renderer.Capture();
    // Written in both modes; the fingerprints are read from this same capture.
    picture.SavePng(options.file);
    if (options.twins > 0) ListTwins(Choose(options.filters), picture, pitch, columns, options.cell, options.twins);
}

}  // namespace

// Whatever Draw throws, such as for filters that match nothing, ends as one line on stderr and a
// failing exit code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Draws sprites with their names into one picture.");
    commandLine.add_option("file", options.file, "The PNG file to write")->required();
    commandLine.add_option("filters", options.filters, "Folders of assets/sprites, or beginnings of names");
    commandLine.add_option("--cell", options.cell, "Pixels a sprite may take; larger ones shrink")
        ->check(CLI::Range(16, 2048));
    commandLine.add_option("--columns", options.columns, "Sprites a row")->check(CLI::Range(1, 64));
    commandLine.add_option("--background", options.background, "A colour");
    commandLine
        .add_option("--twins", options.twins,
                    "Lists the sprites that share a drawing, and the pairs that differ by less than this (0.02 finds "
                    "near copies), each drawn to the cell's size")
        ->check(CLI::Range(0.0f, 1.0f));
    CLI11_PARSE(commandLine, argc, argv);

    Draw(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "contact_sheet: {}\n", error.what());
    return EXIT_FAILURE;
}
