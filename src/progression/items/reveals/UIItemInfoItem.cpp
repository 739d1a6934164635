/*
 * Drives one row of a reveal: SetInfo fixes the name, icon and number format, SetText writes a
 * value in that format, and Dramatic runs a routine that counts the value up. SetInfo comes before
 * the value, because the text is built from the format stored at that moment.
 */
#include "progression/items/reveals/UIItemInfoItem.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UIItemInfoItem);

namespace {
constexpr float kFirstDisplaySeconds = 0.51f;
constexpr float kMaxSteps = 15;
constexpr float kMaxCountSeconds = 1;
constexpr float kMaxStepSeconds = 0.2f;
}  // namespace

void UIItemInfoItem::SetActivate(bool active) {
    // A count left running would write its next value over the text of the row's new use.
    counting.Kill();
    SetActive(active);
}

UIItemInfoItem* UIItemInfoItem::SetInfo(eAbilityType type, bool isPer, std::string_view format) {
    SetName(LocalizeManager::LocalizeAbility(type));
    SetIcon(ResourceManager::GetSprite(type));
    SetFormat(format);
    isPercent = isPer;
    return this;
}

void UIItemInfoItem::SetName(std::string_view name) {
    textName->SetText(name);
}

void UIItemInfoItem::SetIcon(const Sprite* icon) {
    imageIcon->SetSprite(icon);
}

void UIItemInfoItem::SetText(double value, bool isFirst) {
    Display(ValueText(value), isFirst);
}

void UIItemInfoItem::SetText(double value, double addValue, bool isFirst) {
    Display(ValueText(value) + " <color=green><size=50>+" + ValueText(addValue) + "</size></color>", isFirst);
}

void UIItemInfoItem::Dramatic(float startValue, float addValue) {
    SetActivate(true);
    counting = Run(Count(startValue, addValue));
}

void UIItemInfoItem::Bind(Binder& bind) {
    bind.Self(animator);
    bind.Field("tmpValue", tmpValue);
    bind.Field("textName", textName);
    bind.Field("imageIcon", imageIcon);
}

std::string UIItemInfoItem::ValueText(double value) const {
    return ToText(value, textFormat) + (isPercent ? "%" : "");
}

void UIItemInfoItem::Display(const std::string& text, bool isFirst) {
    tmpValue->SetText(text);
    animator->Play(isFirst ? "Show" : "Up");
}

Routine UIItemInfoItem::Count(float startValue, float addValue) {
    SetText(startValue, addValue, true);
    co_await Seconds(kFirstDisplaySeconds);

    // One step for each unit gained, rounded up and at most 15. A gain of 3 takes 3 steps of 0.2
    // s; a gain of 40 takes 15 steps of about 0.067 s, 1 s in all. A gain of zero gives no steps,
    // so the divisions by steps are not reached.
    const float steps = std::ceil(std::min(addValue, kMaxSteps));
    for (float step = 1; step <= steps; ++step) {
        SetText(startValue + addValue * (step / steps), addValue, false);
        co_await Seconds(std::min(kMaxCountSeconds / steps, kMaxStepSeconds));
    }
}
