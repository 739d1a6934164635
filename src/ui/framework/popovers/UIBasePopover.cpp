/*
 * Runs a bubble from its opening to its return to the pool. Init hides the content, and Build
 * shows it and starts Show, which places it at the pointer, waits for a press and broadcasts
 * PopoverClose. That message comes back through UIPopoverManager to OnEvent, where Close shrinks
 * the bubble and CloseForce despawns it.
 */
#include "ui/framework/popovers/UIBasePopover.h"

#include "core/bus/EventManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/framework/BubbleText.h"
#include "ui/framework/popovers/UIPopoverManager.h"

REGISTER_COMPONENT(UIPopoverText);

namespace {
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.1f;
}  // namespace

void UIBasePopover::Init() {
    Content->SetActive(false);
}

void UIBasePopover::Build() {
    Content->SetActive(true);
    // A closing tween left running would end in CloseForce and take the reopened bubble away.
    Tweens::Kill(Content);
    Rerun(Show(), "Popover");
}

void UIBasePopover::OnEvent(const EventMessage& message) {
    if (message.Id() == eMessage::PopoverCloseForce) CloseForce();
    if (message.Id() == eMessage::PopoverClose) Close();
}

void UIBasePopover::Close() {
    Tweens::Kill(Content);
    Tweens::Scale(Content, 0, kCloseSeconds).SetEase(Ease::InCubic).OnComplete([this] { CloseForce(); });
}

void UIBasePopover::CloseForce() {
    UIPopoverManager::Instance()->DespawnPopover(this);
}

Vec2 UIBasePopover::PivotWithin(Vec2 area, Vec2 bubble, Vec2 point) {
    // It hangs to the right of the point and below it, and gives way by as much as it would stick out.
    Vec2 pivot{Clamp01((point.x + bubble.x - area.x) / bubble.x), Clamp01(point.y / bubble.y)};
    for (const int axis : {0, 1}) {
        // A bubble that fills the area or exceeds it cannot fit on this axis, so it is hung by one
        // edge instead.
        if (bubble[axis] >= area[axis]) pivot[axis] = point[axis] > 0 ? 1 : 0;
    }
    return pivot;
}

void UIBasePopover::Bind(Binder& bind) {
    bind.Field("Content", Content);
}

// Nothing of this use may close the next one.
void UIBasePopover::OnDisable() {
    KillRoutines();
    Tweens::Kill(Content);
}

Routine UIBasePopover::Show() {
    co_await NextFrame();
    // UIPopoverManager hid the canvas in Open and draws it again on this message.
    EventManager::Instance()->OnEvent(eMessage::PopoverShow);
    Content->SetLocalScale(0);
    Content->SetSize(GetSize() + Padding);
    Content->SetPosition(Input::PointerWorld());
    // Size and position are set first because the pivot is worked out from both; the added Padding
    // keeps a margin.
    Content->SetPivot(PivotWithin(GetNode()->Size(), Content->Size() + Padding, Content->AnchoredPosition()));
    Tweens::Scale(Content, 1, kOpenSeconds).SetEase(Ease::OutBack);

    while (!Input::PointerWentDown() && !Input::IsPointerHeld()) co_await NextFrame();
    EventManager::Instance()->OnEvent(eMessage::PopoverClose);
}

UIPopoverText* UIPopoverText::SetText(std::string_view richText) {
    text->SetText(richText);
    // GetSize reports the label's node, so the label must be fitted before Show reads it.
    FitBubbleText(*text);
    return this;
}

void UIPopoverText::Bind(Binder& bind) {
    UIBasePopover::Bind(bind);
    bind.Field("Label", text);
}

Vec2 UIPopoverText::GetSize() const {
    return text->GetNode()->Size();
}
