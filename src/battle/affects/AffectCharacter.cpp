/*
 * Supplies the collider switch of a hero's blow and the mark that a sniper's volley leaves at its
 * target. The mark is an effect from a pool, laid on the battlefield with a random turn.
 */
#include "battle/affects/AffectCharacter.h"

#include "battle/affects/Attacks.h"
#include "battle/stage/BaseStageBattle.h"
#include "core/scene/UtilScene.h"
#include "data/tables/records/BattleTables.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "ui/framework/effects/BaseEffect.h"

REGISTER_COMPONENT(AffectCharacterShort);
REGISTER_COMPONENT(AffectCharacterLong);
REGISTER_COMPONENT(AffectCharacterSniper);

void AffectCharacterShort::SetColliderEnable(bool isEnable) {
    if (Collider2D) Collider2D->SetEnabled(isEnable);
}

// The base goes first, because the mark takes its row and position from members and not from these
// arguments.
void AffectCharacterSniper::OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                                     const Method::FunctionVoid& func) {
    AffectCharacterLong::OnAffect(affectData, shooter, targetPosition, func);
    OnAffectEffect();
}

void AffectCharacterSniper::OnAffectEffect() const {
    const BaseEffect* effect = PlayPooledEffect(TableAffectData->effectName);
    if (!effect) return;

    // A multiple of 90 degrees: a draw of 3 turns the mark by 270.
    const float quarterTurn = 90.0f * static_cast<float>(Random::Range(0, 4));
    if (const BaseStageBattle* field = CurrentBattlefield()) {
        TransformExtensions::IdentityLocal(effect->GetNode(), field->OffsetField, {}, quarterTurn);
    }
    // Comes last, since putting the effect under the field gives it a local pose at the origin.
    effect->GetNode()->SetPosition(TargetPosition);
}
