// What a component implements to hear from the pointer. An event goes to the topmost touch target under the pointer,
// and from there up the tree to the first node with a running handler of that kind.
#pragma once

#include "engine/input/PointerEvent.h"

class Node;

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Goes to whoever got the down, wherever the pointer is; early, when someone else takes the press as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the pointer is still over the pressed node and did not drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    // Every frame of the drag, with or without movement.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;

    // Before the dragged node's OnEndDrag. The dragged node itself never hides the target.
    virtual void OnDrop(const PointerEvent&, Node* dragged) = 0;
};
