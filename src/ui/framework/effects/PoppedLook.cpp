#include "ui/framework/effects/PoppedLook.h"

#include "core/pools/SpawnManager.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/DamageLabel.h"

using namespace PopMotion;

PoppedLook::PoppedLook(Graphic& label, float punch, float rise) : label(&label), punch(punch), rise(rise) {}

PoppedLook::PoppedLook(Record record, float punch, float rise) : record(std::move(record)), punch(punch), rise(rise) {}

void PoppedLook::Begin() {
    hasBegun = true;
    if (const Graphic* shown = label.Get()) {
        startY = shown->GetNode()->LocalPosition().y;
        startScale = shown->GetNode()->LocalScale();
        startAlpha = shown->GetColor().a;
    } else {
        // Where its label would start: as spawned, and placed.
        startY = record.localPosition.y;
        startScale = Vec2(record.scale);
        startAlpha = Color::White().a;
    }
}

// The same arithmetic as the tweens' on the same progress, property by property in their order: the pop, the fade,
// the rise.
void PoppedLook::ShowAt(double age) {
    Graphic* shown = label.Get();
    if (!shown) return;
    Node* node = shown->GetNode();
    const float punchShare = Evaluate(kPunchEase, Tweens::ShareAt(age, kPunchSeconds));
    node->SetLocalScale(startScale + Vec2(punch) * Tweens::PunchShare(punchShare, kPunchSeconds, kPunchVibrato));
    shown->SetAlpha(AlphaAt(age));
    const float riseShare = Evaluate(kRiseEase, Tweens::ShareAt(age, kRiseSeconds));
    Vec2 position = node->LocalPosition();
    position.y = riseShare == 1 ? rise + startY : Lerp(startY, rise + startY, riseShare);
    node->SetLocalPosition(position);
}

float PoppedLook::AlphaAt(double age) const {
    if (isMakingWay) {
        return Faded(alphaAtMakingWay, Evaluate(madeWayEase, Tweens::ShareAt(age - madeWayAt, madeWaySeconds)));
    }
    return Faded(startAlpha, Evaluate(kFadeEase, Tweens::ShareAt(age, kFadeSeconds)));
}

void PoppedLook::MakeWay(double age, float seconds, Ease ease) {
    // How clearly it shows now: where its last step left its fade, or as spawned before its first.
    const Graphic* shown = label.Get();
    alphaAtMakingWay = hasBegun ? AlphaAt(age) : shown ? shown->GetColor().a : Color::White().a;
    isMakingWay = true;
    madeWayAt = age;
    madeWaySeconds = seconds;
    madeWayEase = ease;
}

void PoppedLook::End() {
    if (Graphic* shown = label.Get()) SpawnManager::UIPool()->Despawn(shown->GetNode());
}

void PoppedLook::Show(double age) {
    if (!IsRecord() || !record.parent) return;
    Text* shown = DamageLabel::Spawn(record.parent, record.text, record.elementalKey, record.isCritical);
    shown->GetNode()->SetAnchoredPosition(record.anchoredPosition);
    shown->GetNode()->SetLocalScale(record.scale);
    label = shown;
    if (hasBegun) ShowAt(age);
}
