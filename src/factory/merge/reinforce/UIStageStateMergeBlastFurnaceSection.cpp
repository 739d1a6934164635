/*
 * Slides the furnace sideways after a dragged stone and plays its doors, arrow and particles
 * around the shared drop handling. GetSpeed has to run before a drag, as MoveBlastFurance scales
 * its pace by the distance measured there. Doors, arrow and body each have their running tween
 * killed before a new motion, or two tweens would pull at the same node.
 */
#include "factory/merge/reinforce/UIStageStateMergeBlastFurnaceSection.h"

#include "TableKeys/Sound.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "flow/SoundManager.h"

REGISTER_COMPONENT(UIStageStateMergeBlastFurnaceSection);

namespace {
// The share of the way to the stone that it covers in a frame, at its most eager.
constexpr float kFollowShare = 0.125f;
constexpr float kLeastCloseness = 0.1f;
constexpr float kPutBackSeconds = 1;

constexpr float kOpenGap = 150;
constexpr float kDoorSeconds = 0.5f;
constexpr float kPeekGap = 100;
constexpr float kPeekSeconds = 0.25f;

constexpr Vec2 kArrowRise{0, 50};
constexpr float kArrowHop = 30;
constexpr float kArrowSeconds = 0.5f;
}  // namespace

void UIStageStateMergeBlastFurnaceSection::GetSpeed() {
    distanceMax = std::abs(body->Position().y - Screen::View().min.y);
}

// Stands still until the merge tutorial is done. The pace depends on height: with distanceMax 800
// and a stone 200 lower, closeness is 0.75 and the share 0.094, so a gap of 100 shrinks by about
// 9.4 in one call. Beyond the measured distance the share stays at 0.0125, so the furnace still
// creeps along.
void UIStageStateMergeBlastFurnaceSection::MoveBlastFurance(Vec2 stone) {
    if (!DataManager::GameData().IsTutorialComplete(eTutorialState::Merge)) return;

    const Vec2 position = body->Position();
    // A distance of zero would divide by zero; it counts as fully close.
    const float closeness = distanceMax > 0 ? 1 - std::abs(position.y - stone.y) / distanceMax : 1;
    const float share = std::clamp(closeness, kLeastCloseness, 1.0f) * kFollowShare;
    Tweens::Kill(body);
    body->SetPosition({Lerp(position.x, stone.x, share), position.y});
}

void UIStageStateMergeBlastFurnaceSection::PutBackBlastFurance() {
    Tweens::Kill(body);
    Tweens::AnchorMoveX(body, 0, kPutBackSeconds).SetEase(Ease::OutBack);
}

void UIStageStateMergeBlastFurnaceSection::OnDragEnter() {
    Tweens::Kill(body);
    OpenDoor();
}

void UIStageStateMergeBlastFurnaceSection::OnToDrop() {
    // Tested before the base call, which clears the selection. Without it the sound and the
    // closing doors would play for a drop of nothing.
    if (!ItemDragAndDrop::Selected()) return;
    UIStageStateBaseMergeSection::OnToDrop();
    SoundManager::OnPlay(TableKeys::Sound_SFXMerge13);
    CloseDoor();
    PutBackBlastFurance();
}

void UIStageStateMergeBlastFurnaceSection::Bind(Binder& bind) {
    bind.Field("Body", body);
    bind.Field("DoorLeft", doorLeft);
    bind.Field("DoorRight", doorRight);
    bind.Field("Arrow", arrow);
    bind.Field("InParticle", inParticle);
    bind.Field("OutParticle", outParticle);
}

// Runs as the stone comes back: the doors part a little to let it out, then shut.
void UIStageStateMergeBlastFurnaceSection::CloseContent() {
    outParticle->Play();
    SlideDoors(kPeekGap, kPeekSeconds, Ease::Unset).OnComplete([this] {
        SlideDoors(0, kPeekSeconds, Ease::OutBounce);
        arrow->SetActive(false);
        outParticle->Stop();
    });
}

void UIStageStateMergeBlastFurnaceSection::OpenDoor() {
    SlideDoors(kOpenGap, kDoorSeconds, Ease::OutBounce);
    Tweens::Kill(arrow);
    arrow->SetActive(true);
    // Back to the start, since the killed jump may have left the arrow in mid-air.
    arrow->SetAnchoredPosition({});
    Tweens::AnchorJump(arrow, kArrowRise, kArrowHop, 1, kArrowSeconds).SetLoops(Tween::kForever);
    inParticle->Play();
}

void UIStageStateMergeBlastFurnaceSection::CloseDoor() {
    SlideDoors(0, kDoorSeconds, Ease::OutBounce);
    Tweens::Kill(arrow);
    arrow->SetActive(false);
    inParticle->Stop();
}

// The doors move apart by the same amount, to -150 and 150 for a gap of 150. Both take equally
// long, so the right one's end stands for both.
Tween UIStageStateMergeBlastFurnaceSection::SlideDoors(float gap, float seconds, Ease ease) {
    Tweens::Kill(doorLeft);
    Tweens::Kill(doorRight);
    Tweens::AnchorMoveX(doorLeft, -gap, seconds).SetEase(ease);
    return Tweens::AnchorMoveX(doorRight, gap, seconds).SetEase(ease);
}
