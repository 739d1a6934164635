/*
 * Keeps a source for each stem, either an SVG file or an index entry that derives from another
 * sprite, and turns it into sprites on first request. Find picks the stem out of a name, SpritesOf
 * loads or derives that stem once, and Derive calls back into both for its original. The pointers
 * and spans handed out point into the stored sources, so a source's sprites must not be replaced
 * once they are made.
 */
#include "engine/sprites/SpriteLibrary.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/Device.h"
#include "engine/sprites/Drawing.h"
#include "engine/sprites/Palette.h"
#include "engine/sprites/SvgFile.h"

namespace {

constexpr std::string_view kEntryAttributes[] = {"name", "from", "palette", "pivot", "slice"};

void CheckEntry(const XmlElement& entry) {
    if (entry.tag != "Sprite") entry.Fail("an index holds only <Sprite>");
    for (const XmlAttribute& attribute : entry.attributes) {
        if (std::ranges::find(kEntryAttributes, attribute.name) == std::end(kEntryAttributes)) {
            entry.Fail(fmt::format("<Sprite> has no '{}'", attribute.name));
        }
    }
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
    // An empty name means no sprite and is not reported as missing.
    if (name.empty()) return nullptr;
    const Sprite* sprite = SpriteLibrary::Current().Find(name);
    if (!sprite) Diagnostics::ReportMissing("sprite", name);
    return sprite;
}

bool Sprites::Exists(std::string_view name) {
    return SpriteLibrary::Current().Find(name) != nullptr;
}

SpriteLibrary::SpriteLibrary() {
    AddFolder(Device::Current().AssetFolder() / "sprites");
}

SpriteLibrary& SpriteLibrary::Current() {
    return Engine::Current().Service<SpriteLibrary>();
}

void SpriteLibrary::AddFolder(const std::filesystem::path& folder) {
    for (const auto& file : ListFiles(folder, ".svg"))
        Declare(file.stem().string(), {.file = file.string(), .line = 1});
    for (const auto& file : ListFiles(folder, ".xml")) {
        if (file.filename() != "index.xml") continue;
        for (const XmlElement& entry : LoadXml(file).children) {
            CheckEntry(entry);
            Declare(entry.Require("name"), entry);
        }
    }
}

void SpriteLibrary::Declare(const std::string& stem, XmlElement entry) {
    // Files and index entries share one set of names, so an entry cannot replace a file of the
    // same stem.
    if (const auto other = sources.find(stem); other != sources.end()) {
        entry.Fail(fmt::format("there is already a sprite '{}', in {}", stem, other->second.entry.file));
    }
    sources[stem].entry = std::move(entry);
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (const auto known = found.find(name); known != found.end()) return known->second;
    // A full stem is tried first, then what stands before the first dot: "knight.head" is looked
    // for among the pieces of "knight". Names that are not found are not remembered.
    for (const Sprite& sprite : SpritesOf(sources.contains(name) ? name : name.substr(0, name.find('.')))) {
        if (sprite.name == name) return found[sprite.name] = &sprite;
    }
    return nullptr;
}

std::vector<std::string> SpriteLibrary::Stems() const {
    std::vector<std::string> stems;
    for (const auto& [stem, source] : sources) stems.push_back(stem);
    return stems;
}

std::span<const Sprite> SpriteLibrary::SpritesOf(std::string_view stem) {
    const auto declared = sources.find(stem);
    if (declared == sources.end()) return {};
    Source& source = declared->second;
    if (source.sprites) return *source.sprites;

    if (source.entry.tag.empty()) {
        source.sprites = SvgFile::Read(LoadXml(source.entry.file), stem);
    } else {
        // The mark is set before deriving. If a is made from b and b from a, the second visit to a
        // finds it set and fails instead of recursing without end.
        if (std::exchange(source.isLoading, true)) source.entry.Fail(fmt::format("'{}' is made from itself", stem));
        source.sprites = Derive(source.entry);
    }
    return *source.sprites;
}

std::filesystem::path SpriteLibrary::FileOf(std::string_view stem) const {
    const auto declared = sources.find(stem);
    return declared == sources.end() ? "" : declared->second.entry.file;
}

std::vector<Sprite> SpriteLibrary::Derive(const XmlElement& entry) {
    const std::string& from = entry.Require("from");
    // A name that fits one sprite, whole or a piece, gives just that one. The stem of a sheet fits
    // none of its pieces, so all of them are taken.
    const Sprite* single = Find(from);
    const std::span<const Sprite> originals = single ? std::span(single, 1) : SpritesOf(from);
    if (originals.empty()) entry.Fail(fmt::format("there is no sprite '{}'", from));
    const std::optional<Palette> palette = Palette::Parse(entry.Get("palette", std::string()));
    if (!palette) entry.FailValue("palette");

    std::vector<Sprite> sprites(originals.begin(), originals.end());
    for (Sprite& sprite : sprites) {
        // Only the leading name changes: deriving "baron" from "knight" turns "knight.head" into
        // "baron.head".
        sprite.name.replace(0, from.size(), entry.Require("name"));
        sprite.pivot = entry.Get("pivot", sprite.pivot);
        sprite.slice = entry.Get("slice", sprite.slice);
        SvgFile::CheckBorders(sprite, entry);
        if (palette->IsEmpty()) continue;
        const Drawing& original = *sprite.drawing;
        // The copied sprite still shares its drawing with the original, so recolouring makes a new
        // one. Without swaps the two go on sharing.
        sprite.drawing =
            std::make_shared<Drawing>(Drawing{palette->Apply(original.shapes), original.corner, original.size});
    }
    return sprites;
}
