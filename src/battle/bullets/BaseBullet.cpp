/*
 * Sets up a pooled bullet from the affect that fires it and offers the movements its subclasses
 * build on: straight, towards the target, along an arc, and spinning. OnEnter fills in all data,
 * then places and turns the node, and only then calls OnLaunch. The bullet ends through OnClear,
 * and OnDisable stops its routines and takes it off the AffectManager's list.
 */
#include "battle/bullets/BaseBullet.h"

#include "battle/affects/AffectManager.h"
#include "battle/affects/BaseAffect.h"
#include "battle/affects/Collider2DEvent.h"
#include "battle/units/BaseUnit.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/tables/records/BattleTables.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"

// Named only by templates.
class BulletCollider2DEvent final : public Collider2DEvent<BaseBullet> {};
REGISTER_COMPONENT(BulletCollider2DEvent);

namespace {
constexpr int kFirstSortingOrder = 100;
constexpr int kSortingOrderCount = 101;
// A target straight above or below leaves no room for an arc.
constexpr float kNarrowestArc = 0.001f;

// Gives 100, 101 and so on up to 200, then starts again at 100. The count lives in the
// SpawnManager, so all bullets share it.
int NextSortingOrder() {
    int& count = SpawnManager::Instance()->BulletCount;
    return kFirstSortingOrder + std::exchange(count, (count + 1) % kSortingOrderCount);
}

}  // namespace

void BaseBullet::Bind(Binder& bind) {
    bind.Optional("SpriteRenderer", SpriteRenderer);
    Collider2D = GetNode()->GetComponent<Collider>();
}

void BaseBullet::OnEnter(const BaseAffect& affect, const ::TableBulletData& row, Vec2 startPosition,
                         Vec2 targetPosition) {
    // Taken over here because the affect may be back in its pool while the bullet still flies.
    AffectData = affect.AffectData;
    TableAffectData = affect.TableAffectData;
    // Only the address is kept, so the row must outlive the bullet.
    TableBulletData = &row;
    Shooter = affect.Shooter;
    StartPosition = startPosition;
    TargetPosition = targetPosition;
    // A reused bullet would otherwise start partway along its arc.
    arcShare = 0;

    if (SpriteRenderer) {
        // An empty name leaves the sprite that is already there.
        if (!row.spriteName.empty()) SpriteRenderer->SetNativeSprite(ResourceManager::GetSprite(row.spriteName));
        SpriteRenderer->GetNode()->SetSortingOrder(NextSortingOrder());
    }
    GetNode()->SetLayer(Shooter->Layer());
    TransformExtensions::Identity(GetNode(), Shooter->Parent(), startPosition, 0, Vec2(row.bulletScale));

    const float lift = std::max(row.bulletAngle, 0.0f);
    // A bulletAngle of 30 gives 150 for a shooter of type Right and 30 for others. Negative values
    // count as 0, which gives 180 or 0.
    const float angle = Shooter->DirectionType == eUnitDirectionType::Right ? 180 - lift : lift;
    Direction = DirectionOf(angle);
    Face(angle);
    OnLaunch();
}

void BaseBullet::OnClear() {
    SpawnManager::BulletPool()->Despawn(GetNode());
}

void BaseBullet::OnDisable() {
    KillRoutines();
    if (AffectManager::IsValid()) std::erase(AffectManager::Instance()->bulletList, this);
}

void BaseBullet::Face(float degrees) const {
    if (TableBulletData->isBulletRotation) GetNode()->SetRotation(degrees);
}

// At speed 10 and a frame of 0.02 seconds this is 0.2.
float BaseBullet::Stride() const {
    return TableBulletData->bulletSpeed * Time::DeltaTime();
}

void BaseBullet::Advance(Vec2 direction) const {
    GetNode()->SetPosition(GetNode()->Position() + direction * Stride());
}

void BaseBullet::MoveTowardsTarget() const {
    // MoveTowards stops at the target, so a long frame does not overshoot it.
    GetNode()->SetPosition(MoveTowards(GetNode()->Position(), TargetPosition, Stride()));
}

// The distance counts along x: 2 on a span of 8 adds 0.25 to the share. The lift is 0 at both ends
// and greatest halfway: a height of 2 gives 1.5 at a share of 0.25 and 2 at 0.5. Too narrow a span
// jumps to the target and avoids a division by zero.
Vec2 BaseBullet::NextArcPoint(float distance, float height) {
    const float span = std::abs(TargetPosition.x - StartPosition.x);
    arcShare = span < kNarrowestArc ? 1 : std::min(arcShare + distance / span, 1.0f);
    return Lerp(StartPosition, TargetPosition, arcShare) + Vec2(0, 4 * height * arcShare * (1 - arcShare));
}

void BaseBullet::Spin() const {
    const float speed = TableBulletData->bulletAngularSpeed;
    if (speed > 0) GetNode()->SetRotation(GetNode()->Rotation() + speed * Time::DeltaTime());
}

Routine BaseBullet::lifeTime() {
    co_await Seconds(TableBulletData->bulletLifeTime);
    // Running out of time ends the flight in the same way as reaching the goal, through Arrived.
    Arrived();
}
