// What scroll views and lists share: a clipped window dragged along one axis, with inertia and springy ends.
#pragma once

#include "engine/base/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// XML: horizontal="true", draggable="false", deceleration (the share of its speed left after a second),
// scroll="Action".
class ScrollArea : public Component, public IDragHandler {
public:
    // How far the content has moved from its start (the top, or the left), in local units.
    float Offset() const { return offset; }
    // Clamped to the ends; stops any coasting.
    void SetOffset(float newOffset);
    float MaxOffset() const { return std::max(ContentLength() - WindowLength(), 0.0f); }

    // Local units a second; positive moves toward the end of the content.
    float Velocity() const { return velocity; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }
    bool IsDragging() const { return isDragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Signal<> onScroll;

protected:
    void Bind(Binder& bind) override;
    void OnDisable() override { isDragging = false; }

    virtual float ContentLength() const = 0;
    virtual bool IsEndless() const { return false; }
    // Puts the content where Offset says.
    virtual void ShowOffset() = 0;
    // Once a frame, after the coasting.
    virtual void OnSettle() {}

    int Axis() const { return isHorizontal ? 0 : 1; }
    // The way the content runs from its start, in the node's space.
    Vec2 Direction() const { return isHorizontal ? Vec2{1, 0} : Vec2{0, -1}; }
    float WindowLength() const;
    // Unclamped.
    void MoveTo(float newOffset);

private:
    void Update() override;
    float Overshoot() const;

    float offset = 0;
    float velocity = 0;
    float deceleration = 0.135f;
    bool isHorizontal = false;
    bool isDraggable = true;
    bool isDragging = false;
};

// Scrolls its child "Content", which it pins to the start of the window; give that a size, or a layout with `fit`.
class ScrollView final : public ScrollArea {
public:
    Node* Content() const { return content; }
    // 1 at the start and 0 at the end.
    float NormalizedPosition() const { return MaxOffset() > 0 ? 1 - Offset() / MaxOffset() : 1; }
    void SetNormalizedPosition(float position) { SetOffset((1 - position) * MaxOffset()); }

protected:
    void Bind(Binder& bind) override;
    float ContentLength() const override;
    void ShowOffset() override;

private:
    Ref<Node> content;
};
