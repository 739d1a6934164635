// Where the game's screen lies in a window or a screenshot: as large as its proportions allow, in the middle.
#pragma once

#include "engine/camera/Camera.h"

// All points are pixels from the bottom left.
class Letterbox final {
public:
    explicit Letterbox(Vec2Int target) {
        const Vec2 room = Vec2(target) / Screen::Size();
        const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), 1.0f);
        const Vec2 corner = glm::floor((Vec2(target) - size) / 2.0f);
        pixels = {corner, corner + size};
    }

    const Rect& Pixels() const { return pixels; }
    Vec2 ToScreen(Vec2 pixel) const { return (pixel - pixels.min) / pixels.Size() * Screen::Size(); }
    Vec2 FromScreen(Vec2 screen) const { return pixels.min + screen / Screen::Size() * pixels.Size(); }

private:
    Rect pixels;
};
