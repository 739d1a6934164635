// The camera's switchable movers. Each sits on the camera's node and works while it is enabled.
#pragma once

#include <optional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// Glides to the middle of its targets, when it has any.
class CameraFollow final : public Component {
public:
    void AddTarget(Node* target) { targets.emplace_back(target); }
    void RemoveTarget(const Node* target);
    const std::vector<Ref<Node>>& Targets() const { return targets; }
    // Jumps to the targets and restores the camera's default size.
    void Reset();

private:
    void LateUpdate() override;
    std::optional<Vec2> Center() const;

    std::vector<Ref<Node>> targets;
};

// Moves the camera up and down with drags and wheel turns that nothing on screen claims, and lets it coast.
class CameraPan final : public Component, public IDragHandler {
public:
    void Stop() { velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void MoveBy(float distance);

    float velocity = 0;
    bool isDragging = false;
};

// Keeps the edges of the view inside the limits that are set, in world units. The top and the left win.
class CameraBounds final : public Component {
public:
    void Apply();

    std::optional<float> left, right, bottom, top;

protected:
    void Bind(Binder& bind) override;

private:
    void LateUpdate() override { Apply(); }
};
