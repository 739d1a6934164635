// The drag hint: one hole spanning a starting object and its target, and a finger that keeps carrying something from
// the one to the other.
#pragma once

#include "engine/scene/Component.h"

class Image;

class UICotsceneFocusDrag final : public Component {
public:
    /// Sizes in pixels: the finger's at the start and at the target.
    void SetStart(Node* start, float width, float height);
    void SetTarget(Node* target, float width, float height);
    void OnEnter();
    void SetActive(bool isActive);

    Vec2 Size{}, StartSize{}, TargetSize{};
    Vec2 StartLocalPosition{}, TargetLocalPosition{};
    Vec2 CenterPosition{}, CenterLocalPosition{};

private:
    void Bind(Binder& bind) override;
    void OnFocus();
    Routine CorDrag();

    Ref<Node> ImageFocus, RectFinger;
    Ref<Image> ImageFinger;
    Ref<Node> GoStart, GoTarget;
};
