/*
 * Carries a core and a shell along the belt and gives them back with itself. SetCore and SetShell
 * record a part and seat it on its pivot; CheckDespawn ends the ride once the board's local x
 * reaches 400.
 */
#include "tutorial/prologue/pool/PrologueBoard.h"

#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"

REGISTER_COMPONENT(PrologueBoard);

namespace {

struct BoardSpeedSlot {
    float speed = 100;
};

constexpr float kDropSeconds = 0.5f;

}  // namespace

float& PrologueBoard::Speed() {
    return Engine::Current().Service<BoardSpeedSlot>().speed;
}

void PrologueBoard::Bind(Binder& bind) {
    bind.Field("pivotCore", pivotCore);
    bind.Field("pivotShell", pivotShell);
}

void PrologueBoard::Spawn(Vec2 position) {
    SimplePoolObject::Spawn(position);
    Tweens::LocalMoveY(GetNode(), kBeltY, kDropSeconds).SetEase(Ease::OutBounce);
}

void PrologueBoard::ReleasePart(Ref<SimplePoolObject>& part, const Node* pivot) {
    // A part that gave itself back but was not popped again still has this pivot as parent;
    // despawning it once more returns nothing, since its return action is gone.
    if (part && part->GetNode()->Parent() == pivot) part->Despawn();
    part = nullptr;
}

void PrologueBoard::Despawn() {
    // Both slots are emptied before the board goes back, so a reused board starts with HasCore and
    // HasShell false.
    ReleasePart(prologueCore, pivotCore.Get());
    ReleasePart(prologueShell, pivotShell.Get());
    SimplePoolObject::Despawn();
}

void PrologueBoard::Seat(SimplePoolObject* part, Node* pivot) {
    if (!part) return;
    Node* node = part->GetNode();
    node->SetParent(pivot);
    node->SetLocalPosition({});
    node->SetLocalRotation(0);
    node->SetLocalScale(1);
}

void PrologueBoard::SetCore(SimplePoolObject* core) {
    prologueCore = core;
    Seat(core, pivotCore.Get());
}

void PrologueBoard::SetShell(SimplePoolObject* shell) {
    prologueShell = shell;
    Seat(shell, pivotShell.Get());
}

void PrologueBoard::CheckDespawn() {
    if (GetNode()->LocalPosition().x >= kBeltEndX) Despawn();
}
