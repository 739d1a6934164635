#include "ui/framework/effects/PoppedLook.h"

#include "core/pools/SpawnManager.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"

using namespace PopMotion;

PoppedLook::PoppedLook(Graphic& label, float punch, float rise) : label(&label), punch(punch), rise(rise) {}

void PoppedLook::Begin() {
    hasBegun = true;
    startY = label->GetNode()->LocalPosition().y;
    startScale = label->GetNode()->LocalScale();
    startAlpha = label->GetColor().a;
}

// The same arithmetic as the tweens' on the same progress, property by property in their order: the pop, the fade,
// the rise.
void PoppedLook::ShowAt(double age) {
    Node* node = label->GetNode();
    const float punchShare = Evaluate(kPunchEase, Tweens::ShareAt(age, kPunchSeconds));
    node->SetLocalScale(startScale + Vec2(punch) * Tweens::PunchShare(punchShare, kPunchSeconds, kPunchVibrato));
    label->SetAlpha(AlphaAt(age));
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
    alphaAtMakingWay = hasBegun ? AlphaAt(age) : label->GetColor().a;
    isMakingWay = true;
    madeWayAt = age;
    madeWaySeconds = seconds;
    madeWayEase = ease;
}

void PoppedLook::End() {
    SpawnManager::UIPool()->Despawn(label->GetNode());
}
