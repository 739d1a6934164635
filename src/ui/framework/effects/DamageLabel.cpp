/*
 * Takes labels from the UI pool, dresses them and sends them off on tweens whose end gives them
 * back. A number on screen goes through Spawn, a position and Pop; while nothing draws, Record
 * keeps the same inputs as plain data, and Show later repeats those steps, with CatchUp bringing
 * the tween to its age. RiseAt, GrowthAt and AlphaAt work the motion out from seconds alone.
 */
#include "ui/framework/effects/DamageLabel.h"

#include <algorithm>

#include "core/pools/SpawnManager.h"
#include "data/state/ability/ElementalData.h"
#include "engine/base/Time.h"
#include "engine/scene/Templates.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/PoppedLook.h"

using namespace PopMotion;

namespace {

constexpr Color kCriticalTop = Color::Bytes(229, 30, 0);
constexpr Color kCriticalBottom = Color::Bytes(255, 192, 0);

constexpr std::string_view kLabelItem = "UITextLabel";

template <class T>
T* SpawnWhite(std::string_view item, Node* parent) {
    T* label = SpawnManager::UIPool()->Spawn<T>(item, parent);
    label->GetNode()->ResetPose();
    label->SetColor(Color::White());
    return label;
}

// The number's one tween: its looks are worked out from its age, and its end takes the label back to the pool.
Tween Age(const Object* target, const std::shared_ptr<PoppedLook>& look) {
    // This callback's copy of `look` keeps it alive for the other two, which hold bare pointers.
    return Tweens::Age(target, kRiseSeconds, [look](double age) { look->ShowAt(age); })
        .SetLook()
        .OnStart([begun = look.get()] { begun->Begin(); })
        .OnComplete([ended = look.get()] { ended->End(); });
}

}  // namespace

namespace DamageLabel {

Text* SpawnPlain(Node* parent, std::string_view text) {
    Text* label = SpawnWhite<Text>(kLabelItem, parent);
    // Turned off explicitly, since Spawn turns it on for labels of the same pool.
    label->SetGradientEnabled(false);
    label->SetText(text);
    return label;
}

Text* Spawn(Node* parent, std::string_view text, std::string_view elementalKey, bool isCritical) {
    Text* label = SpawnPlain(parent, text);
    const ElementalData element(elementalKey);
    // Only a normal critical gets two colours; a critical of another element keeps that element's
    // flat colour, and Pop marks it by size and punch.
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

Popped Pop(Graphic* label, float scale, bool isCritical, float rise) {
    Node* node = label->GetNode();
    node->SetLocalScale(isCritical ? scale * kCriticalScale : scale);
    auto look = std::make_shared<PoppedLook>(*label, isCritical ? kCriticalPunch : kPunch, rise);
    // A look's end is always written at its moment, so the label still goes back to the pool when it did.
    return {Age(node, look), std::move(look)};
}

Unseen Record(Node* parent, std::string_view text, std::string_view elementalKey, bool isCritical, Vec2 localPosition,
              float scale, float rise) {
    return {Ref(parent), std::string(text), std::string(elementalKey), isCritical, localPosition, scale, rise,
            Time::Now(), Tweens::Clock()};
}

// Measured on the tweens' clock, since the result is meant for a tween's CatchUp.
double Played(const Unseen& number) {
    return Tweens::Clock() - number.clockAtPop;
}

bool IsOver(const Unseen& number) {
    return Tweens::ShareAt(Played(number), kRiseSeconds) == 1;
}

// The label comes back at the start of its tween; CatchUp with Played then brings it to its age.
std::pair<Text*, Popped> Show(const Unseen& number) {
    Text* label = Spawn(number.parent, number.text, number.elementalKey, number.isCritical);
    label->GetNode()->SetLocalPosition(number.localPosition);
    return {label, Pop(label, number.scale, number.isCritical, number.rise)};
}

void CatchUp(const Popped& popped, double played) {
    popped.tween.CatchUp(played);
}

void MakeWay(const Popped& popped, float seconds, Ease ease, double secondsAgo) {
    // At age 0.75 with `secondsAgo` 0.25, the fade counts from age 0.5.
    popped.look->MakeWay(popped.tween.Elapsed() - secondsAgo, seconds, ease);
}

// Built from the template, not taken from the pool; the result can be null.
Text* StandIn(Node* parent) {
    Node* standing = Templates::Current().InstantiateInactive(kLabelItem, parent);
    return standing ? standing->GetComponent<Text>() : nullptr;
}

// The end of the rise returns the label, so `seconds` shorter than the fade cuts the fade off.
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

float GrowthAt(double seconds, float restScale, bool isCritical) {
    const auto t = static_cast<float>(std::clamp(seconds / kPunchSeconds, 0.0, 1.0));
    const float share = Tweens::PunchShare(Evaluate(kPunchEase, t), kPunchSeconds, kPunchVibrato);
    // The punch is added to the scale, not multiplied: a punch of 0.5 takes a label resting at 2
    // to 1.25 times its size, one resting at 1 to 1.5 times. `restScale` must be nonzero and
    // already include the critical scale.
    return (restScale + (isCritical ? kCriticalPunch : kPunch) * share) / restScale;
}

float AlphaAt(double seconds) {
    return 1 - Evaluate(kFadeEase, static_cast<float>(std::clamp(seconds / kFadeSeconds, 0.0, 1.0)));
}

}  // namespace DamageLabel
