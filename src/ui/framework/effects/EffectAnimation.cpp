/*
 * Starts an effect's Animator and lets the clip say when the effect is over, through an event
 * bound to BaseEffect::End. The scope variant also looks up the battlefield of the running stage
 * and lays itself on it.
 */
#include "ui/framework/effects/EffectAnimation.h"

#include "battle/stage/BaseStageBattle.h"
#include "core/scene/UtilScene.h"
#include "debug/BalanceTest.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/StageStateColosseum.h"

REGISTER_COMPONENT(EffectAnimation);
REGISTER_COMPONENT(EffectAnimationScope);
REGISTER_COMPONENT(EffectTurboSpanner);

namespace {

Node* FindBattlefield() {
    const GameStateManager* states = GameStateManager::Instance();
    // Without a state manager there is no stage to ask, so the field can only come from a balance
    // test, if one is running.
    if (!states) return BalanceTest::IsValid() ? BalanceTest::Instance()->BattleField.Get() : nullptr;
    if (auto* stage = states->GetBattleStage<BaseStageStateBattleField>()) return stage->BaseBattle()->OffsetField;
    auto* colosseum = dynamic_cast<StageStateColosseum*>(states->CurrentStageState());
    return colosseum ? colosseum->BattleField.Get() : nullptr;
}

}  // namespace

void EffectAnimation::Play(Method::FunctionVoid onEnd) {
    BaseEffect::Play(std::move(onEnd));
    GetNode()->GetComponentInChildren<Animator>()->Play("Play");
}

void EffectAnimation::Bind(Binder& bind) {
    BaseEffect::Bind(bind);
    // No time limit stands behind this: a clip without the event does not end the effect.
    bind.Action("CallAnim_End", &BaseEffect::End);
}

void EffectAnimationScope::Initialize() {
    const float degrees = static_cast<float>(Random::Range(0, 4) * 90);
    if (Node* field = FindBattlefield()) TransformExtensions::IdentityLocal(GetNode(), field, {}, degrees);
    // Set last and in world space, so the pose relative to the field cannot override it. With no
    // field found, this is all that is applied.
    GetNode()->SetPosition(TargetPosition);
}
