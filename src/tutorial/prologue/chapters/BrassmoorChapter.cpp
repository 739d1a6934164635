/*
 * Ends the story with a change of scenery behind a glow: the glow rises, SceneReveal swaps the
 * pictures while it is up and lets it fade, then the heroes and the logo appear. The first actor
 * is treated apart from the others, being on view from the start and only moved and scaled by the
 * reveal. CompleteShow replaces the base's version so that the chapter neither slides out nor
 * darkens.
 */
#include "tutorial/prologue/chapters/BrassmoorChapter.h"

#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "tutorial/prologue/PrologueManager.h"
#include "tutorial/prologue/actors/BasePrologueActor.h"
#include "ui/framework/effects/Luminescence.h"

REGISTER_COMPONENT(BrassmoorChapter);

namespace {

constexpr float kGlowSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr Vec2 kFirstHeroPlace{0, -30};
constexpr float kFirstHeroScale = 0.5f;
constexpr float kHeroStepSeconds = 0.1f;
constexpr float kLogoStartScale = 0.8f;
constexpr float kLogoScale = 0.5f;
constexpr float kLogoSeconds = 0.5f;

}  // namespace

void BrassmoorChapter::Bind(Binder& bind) {
    BaseChapter::Bind(bind);
    bind.Field("charactorActors", charactorActors);
    bind.Field("logoTransform", logoTransform);
    bind.Value("newBGSprite", newBGSprite);
    bind.Value("newManSprite", newManSprite);
    bind.Field("luminescence", luminescence);
    bind.Field("bgSpriteRenderer", bgSpriteRenderer);
    bind.Field("manSpriteRenderer", manSpriteRenderer);
}

void BrassmoorChapter::Init() {
    BaseChapter::Init();
    HideAll();
    luminescence->SetMaterialProgress(0);
    // A wait of 0 still gets the base's 2 seconds for a first scene, so the 1 second glow is
    // complete before the reveal.
    scenes.emplace_back([this] { luminescence->PlayEffect(kGlowSeconds, Luminescence::PlayType::play); }, 0, true);
    scenes.emplace_back([this] { SceneReveal(); }, 1, true);
    scenes.emplace_back([this] { Run(showCharacter()); }, 2, false);
    scenes.emplace_back([this] { ScenePopLogo(); }, 0.5f, false);
}

// Starts at 1 because the first actor stays visible.
void BrassmoorChapter::HideAll() {
    for (std::size_t i = 1; i < charactorActors.size(); ++i) charactorActors[i]->SetActive(false);
    logoTransform->SetActive(false);
}

void BrassmoorChapter::SceneReveal() {
    bgSpriteRenderer->SetSprite(newBGSprite);
    manSpriteRenderer->SetSprite(newManSprite);
    // Needs at least one entry in charactorActors.
    Node* first = charactorActors.front()->GetNode();
    first->SetLocalPosition(kFirstHeroPlace);
    first->SetLocalScale(kFirstHeroScale);
    luminescence->PlayEffect(kFadeSeconds, Luminescence::PlayType::reverse);
}

// Runs beside the scene's own 2 second wait: with 11 actors, ten steps of 0.1 seconds take about 1
// second of it.
Routine BrassmoorChapter::showCharacter() {
    for (std::size_t i = 1; i < charactorActors.size(); ++i) {
        charactorActors[i]->SetActive(true);
        charactorActors[i]->ReadyAction();
        co_await Seconds(kHeroStepSeconds);
    }
}

void BrassmoorChapter::ScenePopLogo() {
    logoTransform->SetActive(true);
    logoTransform->SetLocalScale(kLogoStartScale);
    // Shrinks from 0.8 to 0.5 within the scene's half second, before the story ends.
    Tweens::Scale(logoTransform.Get(), kLogoScale, kLogoSeconds).SetEase(Ease::OutBounce);
}

void BrassmoorChapter::CompleteShow() {
    PrologueManager* manager = PrologueManager::Instance();
    manager->CompleteChapter();
    // Comes before NextChapter, unlike in the base, because after the last chapter that call ends
    // the prologue and kills every routine.
    OnComplete();
    manager->NextChapter();
}
