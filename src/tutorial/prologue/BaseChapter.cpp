/*
 * Drives a chapter through chained steps: OnStart slides the node up into view and starts
 * PlayScenes, which works through `scenes` and ends in CompleteShow. That starts the next chapter,
 * then runs CompleteScenes to slide this one out and darken it. The travel distance is shared
 * through OutCameraPosition, so it has to be set before the first OnStart.
 */
#include "tutorial/prologue/BaseChapter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "tutorial/prologue/PrologueManager.h"

namespace {

struct OutCameraSlot {
    float distance = 800;
};

// The factor of brightness at the start of the darkening; above 1 still shows full brightness.
constexpr float kDarkenStart = 1.25f;

}  // namespace

float& BaseChapter::OutCameraPosition() {
    return Engine::Current().Service<OutCameraSlot>().distance;
}

void BaseChapter::Bind(Binder& bind) {
    bind.Field("frameTransform", frameTransform);
}

// Clears the list first because it runs twice, in Init and again on leaving; the second pass also
// catches pictures that joined the frame in between.
void BaseChapter::CollectSpriteRenderers() {
    spriteRenderers.clear();
    for (Graphic* graphic : frameTransform->GetComponentsInChildren<Graphic>()) {
        if (!dynamic_cast<Text*>(graphic)) spriteRenderers.emplace_back(graphic);
    }
}

void BaseChapter::Init() {
    CollectSpriteRenderers();
    SetActive(false);
}

void BaseChapter::OnStart() {
    SetActive(true);
    GetNode()->SetLocalPosition({0, -OutCameraPosition()});
    Tweens::LocalMoveY(GetNode(), 0, kSlideSeconds).SetEase(Ease::OutCubic);
    Routines::Run(PlayScenes());
}

Routine BaseChapter::PlayScenes() {
    // Lets a derived OnStart finish the lines after its base call before the first scene plays.
    co_await NextFrame();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        float sceneClock = 0;
        if (scenes[i].PlayScene) scenes[i].PlayScene();
        // The clock stands still during this wait, so a first scene of waitTime 0 lasts 2 seconds
        // and a frame, longer than the 1.5 second slide.
        if (i == 0) co_await Seconds(timeTransition);
        // The clock must pass the wait, so a scene of no wait still lasts a frame.
        while (sceneClock <= scenes[i].waitTime) {
            co_await NextFrame();
            sceneClock += Time::DeltaTime();
        }
    }
    CompleteShow();
}

void BaseChapter::CompleteShow() {
    PrologueManager* manager = PrologueManager::Instance();
    manager->CompleteChapter();
    manager->NextChapter();
    OnComplete();
    Routines::Run(CompleteScenes());
}

Routine BaseChapter::CompleteScenes() {
    Tweens::LocalMoveY(GetNode(), OutCameraPosition(), kSlideSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([self = Ref(GetNode())] {
            if (self) self->SetActive(false);
        });
    CollectSpriteRenderers();
    for (float elapsed = 0; elapsed < kDarkenSeconds;) {
        elapsed += Time::DeltaTime();
        // Full brightness holds for the first 0.125 seconds, then falls: 1.25 - 0.25 / 0.5 = 0.75
        // at a quarter second, and about 0.25 as the loop ends.
        const float brightness = std::min(1.0f, kDarkenStart - elapsed / kDarkenSeconds);
        for (const Ref<Graphic>& renderer : spriteRenderers) {
            if (renderer) renderer->SetColor(Color{brightness, brightness, brightness, 1});
        }
        co_await NextFrame();
    }
}
