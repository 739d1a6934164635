/*
 * Each machine repeats a cycle driven partly by routines and partly by animation events.
 * ReadyAction takes a part from a pool and SpawnPart grows it; assemble then claims a board, waits
 * until it is near and plays the swing. The PlayAction event fits the part, and the ReadyAction
 * event begins again. MachineClamp swaps the pool, the queue and the fitting, and shares the rest.
 */
#include "tutorial/prologue/actors/MachineAssemble.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "tutorial/prologue/PrologueManager.h"
#include "tutorial/prologue/chapters/FactoryChapter.h"
#include "tutorial/prologue/pool/PrologueBoard.h"

REGISTER_COMPONENT(MachineAssemble);
REGISTER_COMPONENT(MachineClamp);

namespace {

bool IsFactoryPlaying() {
    return PrologueManager::Instance()->IsVaildChapter(ePrologueChapter::Factory);
}

FactoryChapter* Factory() {
    return PrologueManager::Instance()->GetCurrentChapterAs<FactoryChapter>();
}

}  // namespace

void MachineAssemble::Bind(Binder& bind) {
    BasePrologueActor::Bind(bind);
    bind.Field("pivotCore", pivotCore);
}

void MachineAssemble::ReadyAction() {
    // Ends an assemble loop still waiting from the last round, so that two loops never compete for
    // boards.
    KillRoutines();
    if (IsFactoryPlaying()) SpawnPart(Factory()->shellPool->Pop());
}

// A pooled part can still carry the pose of its last use, hence the full reset. The wait for a
// board starts only when the part is fully grown.
void MachineAssemble::SpawnPart(SimplePoolObject* part) {
    currentPart = part;
    Node* node = part->GetNode();
    node->SetParent(pivotCore.Get());
    node->SetLocalPosition({});
    node->SetLocalRotation(0);
    node->SetLocalScale(0);
    Tweens::Scale(node, 1, kGrowSeconds).OnComplete([machine = Ref(this)] {
        if (machine) machine->Run(machine->assemble());
    });
    animator->Play("Idle");
}

Routine MachineAssemble::assemble() {
    // A board still held is served first. Otherwise the queue is polled once a frame, until a
    // board comes or the factory chapter is over.
    while (!currentBoard) {
        co_await NextFrame();
        if (IsFactoryPlaying()) {
            std::deque<Ref<PrologueBoard>>* queue = GetBoardQueue();
            if (queue && !queue->empty()) {
                currentBoard = queue->front();
                queue->pop_front();
            }
        } else if (!currentBoard) {
            co_return;
        }
    }
    while (!IsBoardDue()) co_await NextFrame();
    animator->Play("Play");
}

// Boards ride towards larger x. At 200 pixels a second and 100 pixels a unit the lead is 1 unit,
// so a machine at x = 3 swings once the board passes 2. A board that is gone counts as due, which
// ends the wait; PlayAction then does nothing.
bool MachineAssemble::IsBoardDue() const {
    const float lead = PrologueBoard::Speed() * kLeadSeconds / kPixelsPerUnit;
    return !currentBoard || currentBoard->GetNode()->Position().x > GetNode()->Position().x - lead;
}

void MachineAssemble::PlayAction() {
    if (!currentBoard || !currentPart) return;
    Assemble();
    // Letting go of the board makes the next assemble claim a new one.
    currentBoard = nullptr;
}

void MachineAssemble::Assemble() {
    currentBoard->SetShell(dynamic_cast<PrologueShell*>(currentPart.Get()));
}

std::deque<Ref<PrologueBoard>>* MachineAssemble::GetBoardQueue() {
    FactoryChapter* chapter = Factory();
    return chapter ? &chapter->boardAssemble : nullptr;
}

void MachineClamp::ReadyAction() {
    KillRoutines();
    if (IsFactoryPlaying()) SpawnPart(Factory()->corePool->Pop());
}

void MachineClamp::Assemble() {
    currentBoard->SetCore(dynamic_cast<PrologueCore*>(currentPart.Get()));
}

std::deque<Ref<PrologueBoard>>* MachineClamp::GetBoardQueue() {
    return IsFactoryPlaying() ? &Factory()->boardClamp : nullptr;
}
