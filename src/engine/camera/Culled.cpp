#include "engine/camera/Culled.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Culled);

void Culled::Bind(Binder& bind) {
    bind.Value("reach", reach);
}

void Culled::LateUpdate() {
    const Rect local{{-reach.left, -reach.bottom}, {reach.right, reach.top}};
    GetNode()->SetDrawn(GetNode()->ToWorld().Bounds(local).Overlaps(Screen::View()));
}
