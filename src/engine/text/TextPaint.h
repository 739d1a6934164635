// The colours of a label, and what is drawn around its glyphs.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

struct TextPaint {
    // Its alpha applies to everything, the glyphs that markup has coloured included.
    Color color;
    Color outline = Color::Clear();
    Color shadow = Color::Clear();
    // Both in ems.
    float outlineWidth = 0.11f;
    Vec2 shadowOffset{0, -0.08f};
    bool hasGradient = false;
    Color gradientTop;
    Color gradientBottom;
};
