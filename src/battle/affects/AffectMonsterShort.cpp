/*
 * Runs a monster's blow and its frost wall, which both work through the areas picked by
 * areas.Choose. The blow switches on the areas the monster aims at and plays an effect beside it.
 * The wall instead keeps its areas on to catch heroes' attacks, and shields the monster until
 * enough hits are counted. Its shield goes up in OnAffect and comes down in Absorb.
 */
#include "battle/affects/AffectMonsterShort.h"

#include "battle/affects/Attacks.h"
#include "battle/bullets/BaseBullet.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/scene/LayerName.h"
#include "core/scene/UtilScene.h"
#include "data/tables/records/BattleTables.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/BaseEffect.h"

REGISTER_COMPONENT(AffectMonsterShort);
REGISTER_COMPONENT(AffectMonsterShort_FrostWall);

namespace {

Vec2 RandomPointInBounds(const Rect& bounds) {
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

// IsDamage is the opposite of shielded. The monster is the one UnitManager holds, not the Shooter,
// and nothing happens if there is none.
void SetMonsterShielded(bool isShielded) {
    if (BaseUnit* monster = UnitManager::Instance()->GetMonster()) monster->IsDamage = !isShielded;
}

}  // namespace

void AffectMonsterShort::OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                                  const Method::FunctionVoid& func) {
    // Areas are chosen and the pose is reset before the base starts the attack, as its routine
    // goes on to switch those areas.
    areas.Choose();
    GetNode()->ResetPose();
    BaseAffectShort::OnAffect(affectData, shooter, targetPosition, func);
}

// Not a coroutine itself: the effect plays as soon as this is called, and the base's routine is
// handed back to be run.
Routine AffectMonsterShort::CorAffect() {
    OnAffectEffect();
    return BaseAffectShort::CorAffect();
}

void AffectMonsterShort::SetColliderEnable(bool isEnable) {
    // By now the monster may be gone, or aim elsewhere.
    if (!isEnable) return areas.SwitchAllOff();

    const UnitMonster* monster = LiveMonster(Shooter);
    for (const AffectMonsterCollider2DEvent* area : areas.currentColliders) {
        // With no live monster nothing is switched on, so a blow whose monster died in the
        // meantime touches nobody.
        if (monster && IsLive(*area, *monster)) area->SetColliderEnable(true);
    }
}

bool AffectMonsterShort::IsLive(const AffectMonsterCollider2DEvent& area, const UnitMonster& monster) const {
    return area.IsAimedAtBy(monster);
}

void AffectMonsterShort::OnAffectEffect() const {
    const UnitMonster* monster = LiveMonster(Shooter);
    // The monster is checked first, so no effect is taken from the pool for one that is gone. An
    // effect in hand therefore also means a monster.
    const BaseEffect* effect = monster ? PlayPooledEffect(TableAffectData->effectName) : nullptr;
    if (!effect) return;

    // Only x is mirrored: a scale of 1.5 with a direction of -1 gives (-1.5, 1.5).
    const Vec2 scale = monster->LocalScale() * Vec2(monster->DirectionScaleX(), 1);
    TransformExtensions::IdentityLocal(effect->GetNode(), monster->Parent(), {}, 0, scale);
}

void AffectMonsterShort_FrostWall::Bind(Binder& bind) {
    AffectMonsterShort::Bind(bind);
    bind.Field("TextHitCount", TextHitCount);
}

void AffectMonsterShort_FrostWall::OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                                            const Method::FunctionVoid& func) {
    // The base comes first, because the label reads the row from a member.
    AffectMonsterShort::OnAffect(affectData, shooter, targetPosition, func);
    SetMonsterShielded(true);
    ShowHitsLeft();
}

// Replaces the blow's routine without calling it, so the blow's effect is not played. The areas
// are off during the delay and stay on after the duration has passed.
Routine AffectMonsterShort_FrostWall::CorAffect() {
    SetColliderEnable(false);
    co_await Seconds(TableAffectData->affectDelay);
    SetColliderEnable(true);
    co_await Seconds(TableAffectData->affectDuration);
    // Time weakens the wall, but only a hit breaks it.
    if (TableAffectData->affectHitCount > 0) ++HitCount;
}

void AffectMonsterShort_FrostWall::OnTriggerEnter(Collider& other) {
    const Node* node = other.GetNode();
    if (node->Layer() == LayerName::Object) return;

    // A blow or projectile that touches the wall is used up by it. The projectile marks the hit
    // where it is, while a blow gets a random point within the first chosen area, which requires
    // that at least one was chosen.
    if (auto* blow = node->GetComponent<BaseAffectShort>()) {
        blow->OnClear();
        Absorb(RandomPointInBounds(areas.currentColliders.front()->Collider->Bounds()));
    } else if (auto* bullet = node->GetComponent<BaseBullet>()) {
        bullet->Arrived();
        Absorb(node->Position());
    }
}

// The label is updated before the check, so the last hit shows 0. With 3 hits allowed, counts 1
// and 2 return early and 3 goes on to lift the shield and clear the wall.
void AffectMonsterShort_FrostWall::Absorb(Vec2 point) {
    PlayFieldEffect("FrostWallHit", point);
    ++HitCount;
    ShowHitsLeft();
    if (HitCount < TableAffectData->affectHitCount) return;

    SetMonsterShielded(false);
    OnClear();
}

void AffectMonsterShort_FrostWall::ShowHitsLeft() const {
    TextHitCount->SetText(std::to_string(TableAffectData->affectHitCount - HitCount));
}
