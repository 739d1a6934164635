// Makes every Image of its subtree glow: at progress 1 a picture is only its shining shape.
#pragma once

#include "engine/scene/Component.h"

class Luminescence final : public Component {
public:
    enum class PlayType { play = 0, reverse = 1 };

    // From 0 to 1, or back. It replaces a running glow.
    void PlayEffect(float duration, PlayType playType);
    Luminescence* SetMaterialProgress(float progress);

private:
    Routine Glow(float duration, PlayType playType);
};
