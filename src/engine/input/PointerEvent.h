// Where the finger or the mouse is.
#pragma once

#include "engine/base/Math.h"

struct PointerEvent {
    Vec2 world{};
    // In pixels from the bottom left.
    Vec2 screen{};
    // The pointer's own movement since the last event, in world units; that of the camera does not count.
    Vec2 delta{};
};
