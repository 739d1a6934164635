/*
 * Plays the glow, waits, and then fades to white, where the caller's callback runs and the popup
 * closes. A skip takes the same way out, only sooner. The close lock holds from entry until the
 * fade's callback.
 */
#include "progression/skills/UISkillBookEffectPopup.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "ui/framework/effects/Luminescence.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UISkillBookEffectPopup);

namespace {
constexpr std::string_view TagSkillOpen = "SkillOpen";
constexpr float kGlowSeconds = 1;
constexpr float kOpeningSeconds = 1.8f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kWhiteSeconds = 0.6f;
}  // namespace

void UISkillBookEffectPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("luminescence", luminescence);
    bind.Field("skipButton", skipButton);
    bind.Action("Skip", &UISkillBookEffectPopup::Skip);
}

// Set it after Initialize, which clears the callback.
UISkillBookEffectPopup* UISkillBookEffectPopup::OnComplete(Method::FunctionVoid callback) {
    onComplete = std::move(callback);
    return this;
}

void UISkillBookEffectPopup::Initialize() {
    UIBasePopup::Initialize();
    onComplete = nullptr;
}

void UISkillBookEffectPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
}

void UISkillBookEffectPopup::OnRenewal() {
    skipButton->SetActive(DataManager::GameData().IsTutorialComplete(eTutorialState::Skill));
    Rerun(CorEffect(), TagSkillOpen);
}

void UISkillBookEffectPopup::PlayLuminescence() {
    luminescence->PlayEffect(kGlowSeconds, Luminescence::PlayType::play);
}

Routine UISkillBookEffectPopup::CorEffect() {
    // The glow takes 1 of the 1.8 seconds waited here, which leaves 0.8 before the flash.
    PlayLuminescence();
    co_await Seconds(kOpeningSeconds);
    Fade();
}

void UISkillBookEffectPopup::Skip() {
    // The opening must be killed first, or it would call Fade a second time when its wait ends.
    KillRoutines(TagSkillOpen);
    Fade();
}

void UISkillBookEffectPopup::Fade() {
    skipButton->SetActive(false);
    UIManager::Instance()->ShowFade(kFlashSeconds, kFlashSeconds, kWhiteSeconds, 1, 1, 1)->OnWaitCallback([this] {
        // The callback is taken out before it is called, so it runs once at most. It runs before
        // the popup closes, while the lock still holds.
        if (const auto callback = std::exchange(onComplete, nullptr)) callback();
        SetCloseLock(false);
        ClosePopup();
    });
}
