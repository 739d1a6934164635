#include "tutorial/prologue/chapters/FactoryChapter.h"

#include "core/scene/ResolutionManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "tutorial/prologue/actors/BasePrologueActor.h"
#include "tutorial/prologue/pool/PrologueBoard.h"

REGISTER_COMPONENT(FactoryChapter);

namespace {

constexpr float kSceneSeconds = 2;
// Where the two boards on the belt stand when the story opens.
constexpr Vec2 kFirstBoard{100, PrologueBoard::kBeltY};
constexpr Vec2 kSecondBoard{-100, PrologueBoard::kBeltY};
// The texture moves a hundred times the belt's speed, leftwards, so that the belt runs to the right.
constexpr float kBeltScroll = -100;

}  // namespace

void FactoryChapter::Bind(Binder& bind) {
    BaseChapter::Bind(bind);
    bind.Field("board", board);
    bind.Field("core", core);
    bind.Field("shell", shell);
    bind.Field("manActor", manActor);
    bind.Field("baseMachineList", baseMachineList);
    bind.Field("conveyorMaterial", conveyorMaterial);
}

void FactoryChapter::Init() {
    BaseChapter::Init();
    boardPool = std::make_unique<SimplePool<PrologueBoard>>(board.Get());
    corePool = std::make_unique<SimplePool<PrologueCore>>(core.Get());
    shellPool = std::make_unique<SimplePool<PrologueShell>>(shell.Get());
    PrologueBoard::Speed() *= ResolutionManager::Instance()->ratioScale;

    // The first board already has its core, so only the assembler serves it.
    PrologueBoard* first = SpawnBoard();
    boardClamp.pop_front();
    first->SetCore(corePool->Pop());
    first->GetNode()->SetLocalPosition(kFirstBoard);
    SpawnBoard()->GetNode()->SetLocalPosition(kSecondBoard);

    scenes.emplace_back([this] { SceneRunFactory(); }, kSceneSeconds, true);
    scenes.emplace_back([this] { SceneStopFactory(); }, kSceneSeconds, true);
}

PrologueBoard* FactoryChapter::SpawnBoard() {
    PrologueBoard* next = boardPool->Pop();
    boardAssemble.emplace_back(next);
    boardClamp.emplace_back(next);
    Node* node = next->GetNode();
    node->SetParent(GetNode());
    node->SetLocalPosition({});
    node->SetLocalRotation(0);
    node->SetLocalScale(1);
    return next;
}

void FactoryChapter::SceneRunFactory() {
    for (const Ref<BasePrologueActor>& machine : baseMachineList) machine->ReadyAction();
    Run(runFactory());
}

Routine FactoryChapter::runFactory() {
    for (;;) {
        MoveBelt();
        co_await NextFrame();
    }
}

void FactoryChapter::MoveBelt() {
    conveyorMaterial->SetTileOffset(conveyorMaterial->TileOffset() +
                                    Vec2(Time::DeltaTime() * kBeltScroll * BeltSpeed, 0));
    // A board that leaves the belt leaves the live list too, so the walk goes over a copy.
    const std::deque<Ref<PrologueBoard>> live = boardPool->Live();
    const float step = PrologueBoard::Speed() * Time::DeltaTime() / kPixelsPerUnit;
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        if (!*it) continue;
        Node* node = (*it)->GetNode();
        node->SetPosition(node->Position() + node->Right() * step);
        (*it)->CheckDespawn();
    }
}

void FactoryChapter::SceneStopFactory() {
    KillRoutines();
    for (const Ref<BasePrologueActor>& machine : baseMachineList) machine->StopAction();
    manActor->StopAction();
}
