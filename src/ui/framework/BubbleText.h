// The text of a toast or a popover, around which its frame is fitted.
#pragma once

#include "core/scene/ResolutionManager.h"
#include "engine/ui/Text.h"

// Gives the label the size of its text, which wraps before it reaches the screen's edges. Answers that size.
inline Vec2 FitBubbleText(Text& label) {
    constexpr float kMaxWidthShare = 0.8f;
    const float width =
        std::min(std::ceil(label.PreferredWidth()), kMaxWidthShare * ResolutionManager::Instance()->width);
    const Vec2 size{width, std::ceil(label.PreferredHeight(width))};
    label.GetNode()->SetSize(size);
    return size;
}
