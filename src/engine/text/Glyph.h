// One character as one face draws it. Lengths are in ems from the pen on the baseline, y up.
#pragma once

#include <glm/glm.hpp>

struct Glyph {
    char32_t code = 0;
    int face = 0;
    float advance = 0;
    // The box of the ink; empty for a space.
    glm::vec2 min{0};
    glm::vec2 max{0};

    bool HasInk() const { return max.x > min.x && max.y > min.y; }
};
