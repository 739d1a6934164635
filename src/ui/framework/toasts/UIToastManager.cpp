#include "ui/framework/toasts/UIToastManager.h"

#include "core/pools/SpawnManager.h"
#include "core/scene/ResolutionManager.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIToastText);
REGISTER_COMPONENT(UIToastManager);

namespace {
constexpr int kDefaultFontSize = 55;
constexpr float kMaxWidthShare = 0.8f;
constexpr float kFramePadding = 70;
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 1;
constexpr float kLifeSeconds = 2.1f;
}  // namespace

void UIToastText::Initialize() {
    GetNode()->SetAlpha(1);
    SetPivot(0.5f, 0.5f)->SetFontSize(kDefaultFontSize);
}

UIToastText* UIToastText::SetText(std::string_view text) {
    TextDescription->SetText(text);
    return this;
}

UIToastText* UIToastText::SetPosition(Vec2 newPosition) {
    position = newPosition;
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
    const float width =
        std::min(std::ceil(TextDescription->PreferredWidth()), kMaxWidthShare * ResolutionManager::Instance()->width);
    const Vec2 size{width, std::ceil(TextDescription->PreferredHeight(width))};
    TextDescription->GetNode()->SetSize(size);
    GetNode()->SetSize(size + kFramePadding);
    GetNode()->SetLocalPosition(position);
    Run(Show());
}

void UIToastText::Bind(Binder& bind) {
    bind.Field("TextDescription", TextDescription);
}

Routine UIToastText::Show() {
    // The rise is local, so that a moving camera does not leave the toast behind.
    Tweens::LocalMoveY(GetNode(), kPixelsPerUnit, kRiseSeconds).SetRelative().SetEase(Ease::OutCubic);
    Tweens::Fade(GetNode(), 0, kFadeSeconds).SetDelay(kRiseSeconds);
    co_await Seconds(kLifeSeconds);
    SpawnManager::UIPopupPool()->Despawn(GetNode());
}

UIToastText* UIToastManager::SetToastText(std::string_view text, Vec2 position) {
    auto* toast = SpawnManager::UIPopupPool()->Spawn<UIToastText>("UIToastText", GetNode());
    toast->Initialize();
    return toast->SetText(text)->SetPosition(position);
}
