/*
 * Runs the fight page with one coroutine and one death callback. CorFollowHero notes where the
 * camera stands, zooms in, waits for a hero, weakens it and makes it the camera's only target. The
 * hero's death gives the camera back and turns the page, while OnStop cleans up after a page that
 * ends early. Both ways go through GiveCameraBack, which acts only while hasCamera is set.
 */
#include "tutorial/intro/TutorialStatePageIntro_04.h"

#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/scene/CameraManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/guide/UIGuide.h"
#include "tutorial/guide/UIGuideManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/world/UIStageStateWorld.h"
#include "ui/screens/world/UIStageWorldBattle.h"

namespace {

constexpr float kSettleSeconds = 1;
constexpr float kCloseSize = 5;
constexpr float kZoomSeconds = 0.5f;
constexpr float kFightSpeed = 1.5f;
// A hero this weak cannot beat the first boss; losing is the lesson.
constexpr int kHopelessAttack = 1;

// The tab bar, the banner and the gold counter are checked separately, so one that is missing
// skips only its own step.
void SetBarsShown(bool isShown) {
    if (UIManager::IsValid() && UIManager::Instance()->State) {
        UIState& tabs = *UIManager::Instance()->State;
        isShown ? tabs.OnShowTab() : tabs.OnHideTab();
    }
    // The goal banner hides with the tab bar, and comes back only when a goal is showing.
    if (UIGuideManager::IsValid() && UIGuideManager::Instance()->Guide) {
        UIGuideManager& guides = *UIGuideManager::Instance();
        guides.Guide->SetActive(isShown && guides.IsShow());
    }
    auto* world = GameStateManager::IsValid() ? GameStateManager::Instance()->GetUIStage<UIStageStateWorld>() : nullptr;
    if (world && world->Battle && world->Battle->TransGold) world->Battle->TransGold->SetActive(isShown);
}

Tween ZoomTo(float size) {
    Camera* camera = CameraManager::Instance()->MainCamera.Get();
    // Starts from the camera's present size, so a zoom out begun halfway through the zoom in goes
    // on from there without a jump.
    return Tweens::Value(camera, camera->OrthographicSize(), size, kZoomSeconds,
                         [camera](float value) { camera->SetOrthographicSize(value); });
}

}  // namespace

Routine TutorialStatePageIntro_04::CorFollowHero() {
    co_await Seconds(kSettleSeconds);
    CameraManager* cameras = CameraManager::Instance();
    // The sides follow the zoom, so that the closer view may still reach the edges of the field.
    hasCamera = true;
    // Read before the zoom and the following move the camera, since GiveCameraBack returns the
    // view to this point.
    cameraPosition = cameras->MainCamera->GetNode()->Position();
    zoomIn = ZoomTo(kCloseSize).OnUpdate([cameras] { cameras->UpdateZoomBoundaryWidth(); }).OnComplete([] {
        Time::SetScale(kFightSpeed);
    });

    while (UnitManager::Instance()->CharacterDict.empty()) co_await NextFrame();
    hero = UnitManager::Instance()->CharacterDict.begin()->second.Get();
    co_await NextFrame();
    if (!hero) co_return;

    hero->CharacterData->ability.atk = Infinite(kHopelessAttack);
    CameraFollow& follow = *cameras->FxStageCamera;
    // Null when the camera followed nothing; GiveCameraBack then adds no target.
    cameraTarget = follow.Targets().empty() ? nullptr : follow.Targets().front().Get();
    // The loop runs over a copy of the list, because RemoveTarget takes entries out of the
    // follower's own list meanwhile.
    for (const Ref<Node>& target : std::vector(follow.Targets())) follow.RemoveTarget(target.Get());
    follow.AddTarget(hero->GetNode());
    hero->OnCallbackDead.Add({this, &TutorialStatePageIntro_04::OnHeroDead});
    SetBarsShown(false);
}

void TutorialStatePageIntro_04::OnHeroDead(BaseUnit* /*unit*/) {
    GiveCameraBack();
    TutorialManager::Instance()->NextTutorialPage();
}

void TutorialStatePageIntro_04::GiveCameraBack() {
    // Reads the flag and clears it in one step, so that an OnStop after the hero's death starts no
    // second move or zoom.
    if (!std::exchange(hasCamera, false)) return;
    CameraManager* cameras = CameraManager::Instance();
    if (hero) cameras->FxStageCamera->RemoveTarget(hero->GetNode());
    hero = nullptr;
    if (cameraTarget) cameras->FxStageCamera->AddTarget(cameraTarget.Get());
    cameraTarget = nullptr;
    Tweens::Move(cameras->MainCamera->GetNode(), cameraPosition, kZoomSeconds);
    ZoomTo(Camera::kDefaultSize).OnStart([cameras] {
        cameras->NumericBoundaries->left.reset();
        cameras->NumericBoundaries->right.reset();
    });
}

// Paged past or ended before the fight was over: nothing the page changed may outlast it.
void TutorialStatePageIntro_04::OnStop() {
    // Killed before Restore: a zoom in still running would otherwise finish later and set the
    // speed to 1.5 again.
    zoomIn.Kill();
    if (hero) hero->OnCallbackDead.Remove({this, &TutorialStatePageIntro_04::OnHeroDead});
    GiveCameraBack();
    Restore();
}

// Sets fixed values instead of noted ones, so running it from both OnLeave and OnStop gives the
// same result.
void TutorialStatePageIntro_04::Restore() {
    Time::SetScale(1);
    SetBarsShown(true);
}
