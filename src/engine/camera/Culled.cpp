#include "engine/camera/Culled.h"

#include "engine/animation/Animator.h"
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
    GetNode()->SetDrawn(isSeen);
    // What waited out of sight takes its pose before it is drawn again.
    if (isSeen) {
        for (Animator* animator : GetNode()->GetComponentsInChildren<Animator>()) animator->CatchUp();
    }
}
