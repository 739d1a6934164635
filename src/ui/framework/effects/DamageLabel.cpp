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
constexpr Ease kPunchEase = Ease::OutExpo;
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

// The label's pop, fade and rise as the three tweens they stand for would leave it at each age: the same starts, read
// when such tweens would read them, and the same arithmetic on the same progress.
class PoppedLook final {
public:
    PoppedLook(Node* node, Graphic* label, float punch, float rise)
        : node(node), label(label), punch(punch), rise(rise) {}

    // At its first step, as a tween reads where its target starts.
    void Begin() {
        hasBegun = true;
        startY = node->LocalPosition().y;
        startScale = node->LocalScale();
        startAlpha = label->GetColor().a;
    }

    void ShowAt(double age) const {
        const float punchShare = Evaluate(kPunchEase, Tweens::ShareAt(age, kPunchSeconds));
        node->SetLocalScale(startScale + Vec2(punch) * Tweens::PunchShare(punchShare, kPunchSeconds, kPunchVibrato));
        label->SetAlpha(isMakingWay ? Eased(alphaAtMakingWay,
                                            Evaluate(madeWayEase, Tweens::ShareAt(age - madeWayAt, madeWaySeconds)))
                                    : Eased(startAlpha, Evaluate(kFadeEase, Tweens::ShareAt(age, kFadeSeconds))));
        const float riseShare = Evaluate(kRiseEase, Tweens::ShareAt(age, kRiseSeconds));
        Vec2 position = node->LocalPosition();
        position.y = riseShare == 1 ? rise + startY : Lerp(startY, rise + startY, riseShare);
        node->SetLocalPosition(position);
    }

    void MakeWay(double age, float seconds, Ease ease) {
        // How clearly it shows now: its fade where the last step left it, or its colour before its first.
        alphaAtMakingWay =
            hasBegun ? Eased(startAlpha, Evaluate(kFadeEase, Tweens::ShareAt(age, kFadeSeconds))) : label->GetColor().a;
        isMakingWay = true;
        madeWayAt = age;
        madeWaySeconds = seconds;
        madeWayEase = ease;
    }

private:
    // A fade to nothing from `from`, as a tween writes it: its end exactly.
    static float Eased(float from, float share) { return share == 1 ? 0 : Lerp(from, 0.0f, share); }

    Node* node;
    Graphic* label;
    float punch;
    float rise;
    bool hasBegun = false;
    float startY = 0;
    Vec2 startScale{1};
    float startAlpha = 1;
    bool isMakingWay = false;
    double madeWayAt = 0;
    float alphaAtMakingWay = 0;
    float madeWaySeconds = 0;
    Ease madeWayEase = Ease::Unset;
};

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

Popped Pop(Graphic* label, float scale, bool isCritical, float rise) {
    Node* node = label->GetNode();
    node->SetLocalScale(isCritical ? scale * kCriticalScale : scale);
    auto look = std::make_shared<PoppedLook>(node, label, isCritical ? kCriticalPunch : kPunch, rise);
    // A look's end is always written at its moment, so the label still goes back to the pool when it did.
    const Tween tween = Tweens::Age(node, kRiseSeconds, [look](double age) { look->ShowAt(age); })
                            .SetLook()
                            .OnStart([begun = look.get()] { begun->Begin(); })
                            .OnComplete([node] { SpawnManager::UIPool()->Despawn(node); });
    return {tween, std::move(look)};
}

void MakeWay(const Popped& popped, float seconds, Ease ease) {
    popped.look->MakeWay(popped.tween.Elapsed(), seconds, ease);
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

float GrowthAt(double seconds, float restScale, bool isCritical) {
    const auto t = static_cast<float>(std::clamp(seconds / kPunchSeconds, 0.0, 1.0));
    const float share = Tweens::PunchShare(Evaluate(kPunchEase, t), kPunchSeconds, kPunchVibrato);
    return (restScale + (isCritical ? kCriticalPunch : kPunch) * share) / restScale;
}

float AlphaAt(double seconds) {
    return 1 - Evaluate(kFadeEase, static_cast<float>(std::clamp(seconds / kFadeSeconds, 0.0, 1.0)));
}

}  // namespace DamageLabel
