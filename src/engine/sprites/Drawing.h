// The vector picture behind a sprite: SVG shapes and the box of them that shows.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

struct Drawing {
    std::string shapes;
    // In the file's pixels, y down.
    glm::vec2 corner{0};
    glm::vec2 size{0};

    // The box stretched over exactly this many pixels, with straight alpha.
    Bitmap Rasterise(glm::ivec2 pixels) const;
};
