// A flip-book on its node's Image, from the first frame on every enable. XML: frames (sprites), intervalSecond.
#pragma once

#include "engine/scene/Component.h"

class Image;
struct Sprite;

class UIRawImageAnimation final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { flipping = Run(Flip()); }
    void OnDisable() override { flipping.Kill(); }
    Routine Flip();

    Ref<Image> RawImage;
    std::vector<const Sprite*> frames;
    float intervalSecond = 0.1f;
    RoutineHandle flipping;
};
