/*
 * Starts on a close-up and queues five scenes that widen the view, wake two actors, slide the
 * slime in and let the worker strike. The eyes are steered through slimeManActor: SceneSlimeCome
 * starts the tracing, and the routine run by SceneManHit just switches its target and follow
 * strength, so it relies on the earlier scene.
 */
#include "tutorial/prologue/chapters/SlimeChapter.h"

#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "tutorial/prologue/actors/SlimeManActor.h"

REGISTER_COMPONENT(SlimeChapter);

namespace {

constexpr float kCloseUpScale = 2;
constexpr Vec2 kCloseUp{-34.3f, -128.7f};
constexpr float kZoomSeconds = 4;
constexpr float kSlimeEndX = 190;
constexpr float kSlimeSeconds = 5;
constexpr float kTraceStrength = 10;
// Once frightened, the eyes snap to what they look at.
constexpr float kStartledFollow = 100;
constexpr float kGlance = 0.25f;
constexpr float kStare = 1;

}  // namespace

void SlimeChapter::Bind(Binder& bind) {
    BaseChapter::Bind(bind);
    bind.Field("slimeManActor", slimeManActor);
    bind.Field("voltActor", voltActor);
    bind.Field("spiderActor", spiderActor);
}

void SlimeChapter::Init() {
    BaseChapter::Init();
    // The close-up is the starting state; SceneZoomOut tweens both values back to scale 1 and
    // position zero.
    frameTransform->SetLocalScale(kCloseUpScale);
    frameTransform->SetLocalPosition(kCloseUp);
    scenes.emplace_back(nullptr, 1, true);
    // The 4 matches kZoomSeconds but is not tied to it, so a longer zoom needs both changed.
    scenes.emplace_back([this] { SceneZoomOut(); }, 4, true);
    scenes.emplace_back([this] { SceneObject(); }, 1, true);
    scenes.emplace_back([this] { SceneSlimeCome(); }, 2, false);
    scenes.emplace_back([this] { SceneManHit(); }, 4, false);
}

void SlimeChapter::SceneZoomOut() {
    Tweens::Scale(frameTransform.Get(), 1, kZoomSeconds).SetEase(Ease::InSine);
    Tweens::LocalMove(frameTransform.Get(), {}, kZoomSeconds).SetEase(Ease::InSine);
}

void SlimeChapter::SceneObject() {
    voltActor->ReadyAction();
    spiderActor->ReadyAction();
}

void SlimeChapter::SceneSlimeCome() {
    // The slide takes 5 seconds while its scene is queued with 2, so the slime may still be moving
    // when the blow begins.
    Tweens::LocalMoveX(slimeManActor->slimeActor->GetNode(), kSlimeEndX, kSlimeSeconds);
    slimeManActor->SetTrace(eTraceType::Slime);
    slimeManActor->StartTrace();
    slimeManActor->SetFocusStrength(kTraceStrength);
    slimeManActor->SetFollowStrength(kTraceStrength);
}

void SlimeChapter::SceneManHit() {
    slimeManActor->ReadyAction();
    Run(eyeControll());
}

Routine SlimeChapter::eyeControll() {
    slimeManActor->SetFollowStrength(kStartledFollow);
    // Four glances of 0.25 seconds and a stare of 1 second make 2 seconds, half of the 4 given to
    // the scene.
    for (const auto& [look, seconds] : {std::pair(eTraceType::Wood, kGlance),
                                        {eTraceType::Slime, kGlance},
                                        {eTraceType::Wood, kGlance},
                                        {eTraceType::Slime, kGlance},
                                        {eTraceType::Wood, kStare}}) {
        slimeManActor->SetTrace(look);
        co_await Seconds(seconds);
    }
    slimeManActor->SetTrace(eTraceType::Slime);
}
