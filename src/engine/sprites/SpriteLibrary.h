// The sprites below assets/sprites, by name. A file is read when one of its sprites is first asked for, and nothing
// is rasterised here. Everything throws AssetError for a broken file. See docs/sprites.md.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/base/StringMap.h"
#include "engine/base/Xml.h"
#include "engine/render/Sprite.h"

class SpriteLibrary final {
public:
    // Reads the device's sprite folder.
    SpriteLibrary();

    static SpriteLibrary& Current();

    // Adds the SVG files and the index.xml files below a folder.
    void AddFolder(const std::filesystem::path& folder);
    const Sprite* Find(std::string_view name);

    // The names of all files and index entries, sorted.
    std::vector<std::string> Stems() const;
    // The sprite of that stem, or the pieces of its sheet.
    std::span<const Sprite> SpritesOf(std::string_view stem);
    // The SVG file or index that declares a stem.
    std::filesystem::path FileOf(std::string_view stem) const;

private:
    struct Source {
        // An index entry; for an SVG file, only its place.
        XmlElement entry;
        std::optional<std::vector<Sprite>> sprites;
        bool isLoading = false;
    };

    void Declare(const std::string& stem, XmlElement entry);
    std::vector<Sprite> Derive(const XmlElement& entry);

    std::map<std::string, Source, std::less<>> sources;
    StringMap<const Sprite*> found;
};
