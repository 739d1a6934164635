// Reads an SVG file as sprites. It refuses whatever the rasteriser would drop without a word.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Xml.h"
#include "engine/render/Sprite.h"

namespace SvgFile {

// One sprite called `stem`, or for a sheet one called "stem.id" for each top-level group with a data-box.
std::vector<Sprite> Read(const XmlElement& root, std::string_view stem);
// Fails on `where` when the sprite's borders leave no middle.
void CheckBorders(const Sprite& sprite, const XmlElement& where);

}  // namespace SvgFile
