/*
 * Gives pooled objects a one-shot way back to their pool, which board parts trigger themselves
 * when their picture turns from visible to not visible.
 */
#include "tutorial/prologue/pool/SimplePoolObject.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PrologueCore);
REGISTER_COMPONENT(PrologueShell);

void SimplePoolObject::Init(std::function<void(SimplePoolObject&)> action) {
    returnToPool = std::move(action);
}

void SimplePoolObject::Spawn(Vec2 position) {
    SetActive(true);
    GetNode()->SetPosition(position);
}

void SimplePoolObject::Despawn() {
    // The action is taken out before it runs, so a repeated Despawn cannot queue the object twice.
    if (auto action = std::exchange(returnToPool, nullptr)) action(*this);
    SetActive(false);
}

void PrologueBoardPart::Init(std::function<void(SimplePoolObject&)> action) {
    SimplePoolObject::Init(std::move(action));
    // A part despawned by its board may still be marked as seen; kept, that mark would send the
    // reused part back before it was ever visible.
    wasSeen = false;
}

void PrologueBoardPart::LateUpdate() {
    const Graphic* picture = GetNode()->GetComponentInChildren<Graphic>();
    if (!picture) return;
    const bool isSeen = picture->IsVisible();
    if (wasSeen && !isSeen) Despawn();
    wasSeen = isSeen;
}
