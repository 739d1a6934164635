#include "engine/camera/Culled.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Culled);

void Culled::Bind(Binder& bind) {
    bind.Value("reach", reach);
}

void Culled::LateUpdate() {
    Node& node = *GetNode();
    const Rect view = Screen::View();
    const bool isMarked = node.PoseMark() == &moved;
    const bool isViewKept = view.min == lastView.min && view.max == lastView.max;
    if (!isMarked || moved || !isViewKept) {
        // Cleared before the pose is asked for, which leaves the node fresh: its next move marks it again.
        if (!node.PoseMark()) node.SetPoseMark(&moved);
        moved = false;
        lastView = view;
        const Rect local{{-reach.left, -reach.bottom}, {reach.right, reach.top}};
        lastSeen = node.ToWorld().Bounds(local).Overlaps(view);
    }
    if (lastSeen == node.IsDrawn()) return;
    // What waited out of sight takes its look at the first settling that finds it in sight, before any drawing.
    node.SetDrawn(lastSeen);
}
