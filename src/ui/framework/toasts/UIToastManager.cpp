/*
 * Shows pooled text bubbles that rise, fade and return to the pool by themselves. SetToastText
 * spawns a toast, resets it and returns it for further setters. OnBuild has to come last, since it
 * fits the frame to the final text and font size, applies the stored position and starts
 * RiseAndFade. Every toast ends in OnLeave, called by its own routine or earlier by ClearToasts.
 */
#include "ui/framework/toasts/UIToastManager.h"

#include "core/pools/SpawnManager.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/framework/BubbleText.h"

REGISTER_COMPONENT(UIToastText);
REGISTER_COMPONENT(UIToastManager);

namespace {
constexpr int kDefaultFontSize = 55;
constexpr float kFramePadding = 70;
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 1;
constexpr float kLifeSeconds = 2.1f;
}  // namespace

void UIToastText::Initialize() {
    // The last use faded the node to 0 and may have changed anchors, pivot or font size, so all of
    // them go back to their defaults.
    GetNode()->SetAlpha(1);
    SetAnchorMin(0.5f, 0.5f)->SetAnchorMax(0.5f, 0.5f)->SetPivot(0.5f, 0.5f)->SetFontSize(kDefaultFontSize);
}

UIToastText* UIToastText::SetText(std::string_view text) {
    TextDescription->SetText(text);
    return this;
}

UIToastText* UIToastText::SetPosition(Vec2 newPosition) {
    position = newPosition;
    return this;
}

UIToastText* UIToastText::SetAnchorMin(float x, float y) {
    GetNode()->SetAnchors({x, y}, GetNode()->AnchorMax());
    return this;
}

UIToastText* UIToastText::SetAnchorMax(float x, float y) {
    GetNode()->SetAnchors(GetNode()->AnchorMin(), {x, y});
    return this;
}

UIToastText* UIToastText::SetPivot(float x, float y) {
    GetNode()->SetPivot({x, y});
    return this;
}

UIToastText* UIToastText::SetFontSize(int fontSize) {
    TextDescription->SetFontSize(static_cast<float>(fontSize));
    return this;
}

void UIToastText::OnBuild() {
    GetNode()->SetSize(FitBubbleText(*TextDescription) + kFramePadding);
    GetNode()->SetLocalPosition(position);
    Rerun(RiseAndFade(), "Show");
}

void UIToastText::OnLeave() {
    // Nothing of this use may move or end the next one.
    KillRoutines();
    Tweens::Kill(GetNode());
    SpawnManager::UIPopupPool()->Despawn(GetNode());
}

void UIToastText::Bind(Binder& bind) {
    bind.Field("TextDescription", TextDescription);
}

Routine UIToastText::RiseAndFade() {
    // The rise is local, so that a moving camera does not leave the toast behind.
    Tweens::LocalMoveY(GetNode(), kPixelsPerUnit, kRiseSeconds).SetRelative().SetEase(Ease::OutCubic);
    // The fade waits for the rise to finish and runs from second 1 to second 2. The toast leaves
    // at 2.1, once it can no longer be seen.
    Tweens::Fade(GetNode(), 0, kFadeSeconds).SetDelay(kRiseSeconds);
    co_await Seconds(kLifeSeconds);
    // Kills the toast's routines, this one included, so nothing may come after it.
    OnLeave();
}

UIToastText* UIToastManager::SetToastText(std::string_view text, Vec2 position) {
    auto* toast = SpawnManager::UIPopupPool()->Spawn<UIToastText>("UIToastText", GetNode());
    toast->Initialize();
    return toast->SetText(text)->SetPosition(position);
}

void UIToastManager::ClearToasts() {
    for (UIToastText* toast : GetNode()->GetComponentsInChildren<UIToastText>()) toast->OnLeave();
}
