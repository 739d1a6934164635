/*
 * Places a hazard on its target and opens and closes its collider on a timetable. OnLaunch starts
 * two routines side by side: the life time, which ends the hazard, and Attack, which switches the
 * collider. Hits come in through OnTriggerEnter. The skeleton kind adds a clip timed to the same
 * life time and clears it before going back to the pool.
 */
#include "battle/bullets/BulletMonsterSpawn.h"

#include "battle/affects/Attacks.h"
#include "battle/units/BaseUnit.h"
#include "data/tables/records/BattleTables.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(BulletMonsterSpawn);
REGISTER_COMPONENT(BulletSkeletonSpawn);

namespace {

constexpr float kScatterPixels = 25;

constexpr std::string_view kFlamePillarBulletKey = "112130003";
constexpr std::string_view kEruptionAffectKey = "111130009";
// A mirrored pillar is thrown further out, unless it stands beyond this already.
constexpr float kLeftmostThrownPillar = -575;
constexpr float kShortestThrow = 1.4f;
constexpr float kLongestThrow = 1.7f;

}  // namespace

void BulletMonsterSpawn::Bind(Binder& bind) {
    BaseBullet::Bind(bind);
    bind.Self(Collider2D);
}

void BulletMonsterSpawn::OnLaunch() {
    // Faces the target while still away from it; once the node stands on the target there is no
    // direction left to measure.
    FaceTarget();
    Run(lifeTime());

    Node* node = GetNode();
    node->SetPosition(TargetPosition);
    if (TableAffectData->bulletShotRandom) {
        node->SetLocalPosition(node->LocalPosition() + Vec2(Random::Range(-kScatterPixels, kScatterPixels), 0));
    }
    // The last use of this copy may have ended while the collider was off.
    Collider2D->SetEnabled(true);
    Run(Attack());
}

Routine BulletMonsterSpawn::Attack() {
    if (TableBulletData->attackDelay > 0) co_await SwitchOffFor(TableBulletData->attackDelay);
    // Without a dotDelay the collider stays on from here.
    if (TableBulletData->dotDelay <= 0) co_return;

    for (int dot = 0; dot < TableBulletData->dotCount; ++dot) {
        // Leaves the collider on for a frame, as the next call switches it off at once. With a
        // dotDelay of 1 and a dotCount of 2 it is on for a frame, off for a second, and the same
        // again, then on until the end.
        co_await NextFrame();
        co_await SwitchOffFor(TableBulletData->dotDelay);
    }
}

Routine BulletMonsterSpawn::SwitchOffFor(float seconds) {
    Collider2D->SetEnabled(false);
    co_await Seconds(seconds);
    Collider2D->SetEnabled(true);
}

void BulletMonsterSpawn::OnTriggerEnter(Collider& other) {
    if (Shooter && DealDamage(other, Shooter, AffectData)) {
        PlayFieldEffect(TableBulletData->effectName, GetNode()->Position());
    }
}

void BulletSkeletonSpawn::Bind(Binder& bind) {
    BulletMonsterSpawn::Bind(bind);
    bind.Value("keyAttack", keyAttack);
    bind.Field("skeletonAnimation", skeletonAnimation);
}

void BulletSkeletonSpawn::OnLaunch() {
    BulletMonsterSpawn::OnLaunch();
    // Comes after the common launch, because it shifts the position set there.
    if (TableBulletData->Key == kFlamePillarBulletKey) VaryFlamePillar();

    const TrackEntry* entry = skeletonAnimation->SetAnimation(keyAttack, false);
    const float seconds = TableBulletData->bulletLifeTime;
    // A clip of 2 seconds in a life of 4 plays at 0.5. The test also keeps a life time of 0 from
    // being a divisor.
    if (entry && seconds > 0) skeletonAnimation->SetTimeScale(entry->AnimationEnd() / seconds);
}

void BulletSkeletonSpawn::VaryFlamePillar() const {
    Node* node = GetNode();
    const bool isMirrored = Random::Range(0, 2) == 0;
    const bool isEruption = AffectData.affectKey == kEruptionAffectKey;
    const Vec2 scale = isEruption ? node->LocalScale() + Vec2(Random::Value(), 0) : Vec2(1);
    node->SetLocalScale(scale * Vec2(isMirrored ? -1 : 1, 1));

    if (isMirrored && node->LocalPosition().x > kLeftmostThrownPillar) {
        // Scales x alone: -300 with a throw of 1.5 lands at -450.
        node->SetLocalPosition(node->LocalPosition() * Vec2(Random::Range(kShortestThrow, kLongestThrow), 1));
    }
}

Routine BulletSkeletonSpawn::Vanish() {
    skeletonAnimation->SetEmptyAnimation();
    co_await Frames(2);
    OnClear();
}
