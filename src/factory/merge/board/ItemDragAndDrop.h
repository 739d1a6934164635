// Lets the pointer carry a node about, and tells whatever it passes over. What a drop means is the targets' business.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// Implemented by components beside a collider on the layer "Merge". All targets under the pointer are told.
class IDragTarget {
public:
    virtual ~IDragTarget() = default;

    virtual void OnDragEnter() {}
    // Every further frame under the pointer.
    virtual void OnDragOver() {}
    // Not at the release.
    virtual void OnDragExit() {}
    // A target that takes the drop clears the selection, so that no other gets it.
    virtual void OnToDrop() {}
};

// Its node is a touch target. It counts as a drag handler only to keep its drags from the camera.
// XML: a descendant Lifted, and cancel="Action" for a drag that ends without a drop.
class ItemDragAndDrop final : public Component, public IPressHandler, public IDragHandler {
public:
    // The one node being carried, or null.
    static Node* Selected();
    static void ClearSelection();
    // Lets go without a drop.
    static void CancelDrag();

    void OnPointerDown(const PointerEvent&) override { Select(); }

    // Lets a press take the node even through something that covers it.
    bool IsForceSelected = false;

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    void Update() override;

    void Select();
    void OnDragHitProcess(const std::vector<Ref<Node>>& hits);
    void Release();

    // Raised while it is carried.
    Ref<Node> Lifted;
    // Entered during this drag and not yet left.
    std::vector<Ref<Node>> HitList;
    Signal<> onCancel;
};
