#include "engine/camera/Culled.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Culled);

void Culled::Bind(Binder& bind) {
    bind.Value("reach", reach);
}

void Culled::LateUpdate() {
    const Rect local{{-reach.left, -reach.bottom}, {reach.right, reach.top}};
    const bool isSeen = GetNode()->ToWorld().Bounds(local).Overlaps(Screen::View());
    if (isSeen == GetNode()->IsDrawn()) return;
    // What waited out of sight takes its look at the first settling that finds it in sight, before any drawing.
    GetNode()->SetDrawn(isSeen);
}
