/*
 * Flies the camera to a stage when it is entered and reports the arrival, and forwards the start
 * of a battle to the stage's battle object.
 */
#include "flow/states/BaseStageState.h"

#include "battle/stage/BaseStageBattle.h"
#include "core/scene/CameraManager.h"
#include "engine/tweens/Tweens.h"
#include "flow/notice/NoticeIconManager.h"

namespace {
constexpr float kCameraSeconds = 0.5f;
}

void BaseStageState::OnEnter() {
    CameraManager* cameras = CameraManager::Instance();
    cameras->DisableCameraFX();
    Node* camera = cameras->MainCamera->GetNode();
    camera->SetPosition({camera->Position().x, 0});
    // Must precede Move: it ends the flight to a stage entered earlier, which would otherwise pull
    // at the same camera.
    Tweens::Kill(camera);
    Tweens::Move(camera, GetNode()->Position(), kCameraSeconds).SetEase(Ease::OutCirc).OnComplete([self = Ref(this)] {
        if (self) self->OnEnterComplete();
    });
    NoticeIconManager::Instance()->OnRenewalNoticeTabs();
}

void BaseStageStateBattleField::StartBattle() {
    BaseBattle()->OnStartBattle();
}
