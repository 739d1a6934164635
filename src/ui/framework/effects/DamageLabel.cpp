#include "ui/framework/effects/DamageLabel.h"

#include <algorithm>

#include "core/pools/SpawnManager.h"
#include "data/state/ability/ElementalData.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"

namespace {

constexpr Color kCriticalTop = Color::Bytes(229, 30, 0);
constexpr Color kCriticalBottom = Color::Bytes(255, 192, 0);
constexpr float kCriticalScale = 1.75f;
constexpr float kPunch = 0.1f;
constexpr float kCriticalPunch = 0.5f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 8;
constexpr float kRiseSeconds = 1;
constexpr Ease kRiseEase = Ease::OutExpo;
constexpr float kFadeSeconds = 0.99f;
constexpr Ease kFadeEase = Ease::InQuart;

template <class T>
T* SpawnWhite(std::string_view item, Node* parent) {
    T* label = SpawnManager::UIPool()->Spawn<T>(item, parent);
    label->GetNode()->ResetPose();
    label->SetColor(Color::White());
    return label;
}

}  // namespace

namespace DamageLabel {

Text* SpawnPlain(Node* parent, std::string_view text) {
    Text* label = SpawnWhite<Text>("UITextLabel", parent);
    label->SetGradientEnabled(false);
    label->SetText(text);
    return label;
}

Text* Spawn(Node* parent, std::string_view text, std::string_view elementalKey, bool isCritical) {
    Text* label = SpawnPlain(parent, text);
    const ElementalData element(elementalKey);
    if (isCritical && element.GetElementalType() == eElemental::Normal) {
        label->SetGradient(kCriticalTop, kCriticalBottom);
    } else {
        label->SetGradient(element.GetDamageColor(), element.GetDamageColor());
    }
    label->SetGradientEnabled(true);
    return label;
}

Graphic* SpawnMiss(Node* parent) {
    return SpawnWhite<Graphic>("UIMissImage", parent);
}

Text* SpawnWord(Node* parent, std::string_view text) {
    Text* label = SpawnWhite<Text>("UITextLabelStr", parent);
    label->SetGradientEnabled(true);
    label->SetText(text);
    return label;
}

void Pop(Graphic* label, float scale, bool isCritical, float rise) {
    label->GetNode()->SetLocalScale(isCritical ? scale * kCriticalScale : scale);
    Tweens::PunchScale(label->GetNode(), Vec2(isCritical ? kCriticalPunch : kPunch), kPunchSeconds, kPunchVibrato)
        .SetEase(Ease::OutExpo)
        .SetLook();
    Float(label, rise, kRiseSeconds);
}

void Float(Graphic* label, float rise, float seconds) {
    Node* node = label->GetNode();
    Tweens::Fade(label, 0, kFadeSeconds).SetEase(kFadeEase).SetLook();
    // A look's end is always written at its moment, so the label still goes back to the pool when it did.
    Tweens::LocalMoveY(node, rise, seconds).SetRelative().SetEase(kRiseEase).SetLook().OnComplete([node] {
        SpawnManager::UIPool()->Despawn(node);
    });
}

float RiseAt(double seconds) {
    return Evaluate(kRiseEase, static_cast<float>(std::clamp(seconds / kRiseSeconds, 0.0, 1.0)));
}

float AlphaAt(double seconds) {
    return 1 - Evaluate(kFadeEase, static_cast<float>(std::clamp(seconds / kFadeSeconds, 0.0, 1.0)));
}

}  // namespace DamageLabel
