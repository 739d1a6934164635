// Follows one press from down to up, and decides who gets it as a click, a drag or a drop.
#pragma once

#include "engine/scene/Node.h"

class PointerRouter final {
public:
    void Down(Vec2 screen);
    void Move(Vec2 screen) { position = screen; }
    void Up(Vec2 screen);
    void Wheel(float notches);
    // Once a frame, after the frame's events.
    void ContinueDrag();
    void Cancel();

    bool IsHeld() const { return isHeld; }
    Vec2 Position() const { return position; }

    Ref<Node> selected;
    Ref<Component> background;

private:
    PointerEvent Event() const;
    Node* TopTarget(const Node* ignored = nullptr) const;
    Node* DragTaker(Node* target) const;

    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 reportedPosition{};
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isHeld = false;
    bool isDragging = false;
};
