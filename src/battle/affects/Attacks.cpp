/*
 * Finds the battlefield in play and serves attacks on it: a hit goes to whatever damage receiver a
 * collider leads to, and an effect comes from the pool, is placed on the field and goes back when
 * it has played.
 */
#include "battle/affects/Attacks.h"

#include "battle/stage/BaseStageBattle.h"
#include "battle/units/BaseUnit.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "engine/physics/Collider.h"
#include "flow/states/BaseStageState.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/effects/BaseEffect.h"

BaseStageBattle* CurrentBattlefield() {
    if (!GameStateManager::IsValid()) return nullptr;
    auto* state = GameStateManager::Instance()->GetBattleStage<BaseStageStateBattleField>();
    return state ? state->BaseBattle() : nullptr;
}

bool DealDamage(const Collider& target, const BaseUnit* shooter, const AffectData& affectData) {
    auto* receiver = target.Receiver<IDamageable>();
    // The shooter may be null: the receiver then gets a null node, and the hit still counts.
    if (receiver) receiver->OnDamage(shooter ? shooter->GetNode() : nullptr, affectData);
    return receiver != nullptr;
}

BaseEffect* PlayPooledEffect(std::string_view name) {
    auto* effect = name.empty() ? nullptr : SpawnManager::EffectPool()->Spawn<BaseEffect>(name);
    if (effect) effect->Play([node = effect->GetNode()] { SpawnManager::EffectPool()->Despawn(node); });
    return effect;
}

BaseEffect* PlayFieldEffect(std::string_view name, Vec2 position, float scale) {
    const BaseStageBattle* field = CurrentBattlefield();
    // The field is looked up before the spawn, so without one no effect leaves the pool.
    BaseEffect* effect = field ? PlayPooledEffect(name) : nullptr;
    if (effect) TransformExtensions::Identity(effect->GetNode(), field->OffsetField, position, 0, Vec2(scale));
    return effect;
}
