/*
 * Lists scenes that start the three machines in turn, with the frame scrolling between the first
 * and the second. The sparks run beside the scenes in a tagged routine of their own, from OnStart
 * until OnComplete.
 */
#include "tutorial/prologue/chapters/ArmsUpChapter.h"

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "tutorial/prologue/PrologueManager.h"
#include "tutorial/prologue/actors/BasePrologueActor.h"

REGISTER_COMPONENT(ArmsUpChapter);

namespace {

constexpr float kFrameStartY = -110;
constexpr float kFrameEndY = 110;
constexpr float kScrollFrameSeconds = 1;

}  // namespace

void ArmsUpChapter::Bind(Binder& bind) {
    BaseChapter::Bind(bind);
    bind.Field("machineHelmetActor", machineHelmetActor);
    bind.Field("machineShieldActor", machineShieldActor);
    bind.Field("machineSwordActor", machineSwordActor);
    bind.Field("effectRenderer", effectRenderer);
}

void ArmsUpChapter::Init() {
    BaseChapter::Init();
    frameTransform->SetLocalPosition({0, kFrameStartY});
    // An empty scene that only fills the base's wait for the slide-in.
    scenes.emplace_back(nullptr, 0, true);
    scenes.emplace_back([this] { machineHelmetActor->ReadyAction(); }, 1, true);
    // The frame travels 220 pixels in 1 second, as long as this scene waits, so the shield machine
    // starts as the scroll ends.
    scenes.emplace_back([this] { SceneScrollFrame(); }, 1, false);
    scenes.emplace_back([this] { machineShieldActor->ReadyAction(); }, 0.25f, true);
    scenes.emplace_back([this] { machineSwordActor->ReadyAction(); }, 1.5f, true);
}

void ArmsUpChapter::OnStart() {
    BaseChapter::OnStart();
    Run(uvScroll(), TagEffectScroll);
    PrologueManager* manager = PrologueManager::Instance();
    // Off means kSlowSpeed, so the story runs at 2 from here even if the button was never touched.
    manager->SetFF(false);
    manager->isLockFF = true;
}

Routine ArmsUpChapter::uvScroll() {
    for (;;) {
        effectRenderer->SetTileOffset(effectRenderer->TileOffset() - Vec2(0, Time::DeltaTime() * scrollSpeed));
        co_await NextFrame();
    }
}

void ArmsUpChapter::SceneScrollFrame() {
    Tweens::LocalMoveY(frameTransform.Get(), kFrameEndY, kScrollFrameSeconds).SetEase(Ease::InOutBack);
}

void ArmsUpChapter::OnComplete() {
    // The tag limits this to the sparks; other routines of the chapter go on.
    KillRoutines(TagEffectScroll);
    effectRenderer->SetTileOffset({});
}
