/*
 * Flies the projectiles of monsters and decides what their end does. The shells, which are the
 * missile and the lobbed one, finish through Land, which bursts on the heroes nearby and then
 * plays the row's effect. The piercing one deals its damage on contact instead, and the plain one
 * deals none. Since copies are pooled, OnLaunch resets the state that the last flight left behind.
 */
#include "battle/bullets/BulletMonster.h"

#include "battle/affects/Attacks.h"
#include "battle/units/BaseUnit.h"
#include "core/Collections.h"
#include "core/scene/LayerName.h"
#include "data/tables/records/BattleTables.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(BulletMonster);
REGISTER_COMPONENT(BulletMonsterMissile);
REGISTER_COMPONENT(BulletMonsterParabola);
REGISTER_COMPONENT(BulletMonsterPierce);

namespace {

constexpr float kPlainArrivalDistance = 0.2f;
constexpr float kArcArrivalDistance = 0.1f;
constexpr Vec2 kBurstSize{2, 1};

constexpr float kMissileArrivalDistance = 0.5f;
constexpr float kMissileClimbSeconds = 0.5f;
constexpr float kMissileFuelSeconds = 15;
constexpr float kMissileLeanDegrees = 45;
constexpr int kMissileScatterDegrees = 20;
constexpr float kMissileAimToleranceDegrees = 10;

// All missiles together take turns at the two sides.
struct MissileSide {
    // Flipped before it is read, so the first missile starts on the right.
    bool isRight = false;
};

}  // namespace

void BulletMonster::Fly() {
    MoveTowardsTarget();
    if (IsNearTarget(kPlainArrivalDistance)) Arrived();
}

void BulletMonsterShell::Arrived() {
    OnClear();
    for (const Collider* hero : Physics::OverlapBox(GetNode()->Position(), kBurstSize, LayerName::Character)) {
        DealDamage(*hero, Shooter, AffectData);
    }
}

void BulletMonsterShell::Land() {
    // The burst is centred on the projectile itself, the effect on the point it aimed at.
    Arrived();
    ArriveEffect(TargetPosition);
}

void BulletMonsterShell::ArriveEffect(Vec2 targetPosition) const {
    PlayFieldEffect(TableBulletData->effectName, targetPosition);
}

void BulletMonsterMissile::OnLaunch() {
    bool& isRight = Engine::Current().Service<MissileSide>().isRight;
    isRight = !isRight;
    // The offset grows with the shooter: at a scale of 0.5 the missile starts 0.5 to the side and
    // 1 up.
    GetNode()->SetPosition(StartPosition + Vec2(isRight ? 1 : -1, 2) * Shooter->LocalScale().x);

    const bool hasSide = Shooter->DirectionType != eUnitDirectionType::None;
    const float lean = hasSide ? kMissileLeanDegrees * Shooter->DirectionScaleX() : 0;
    Face(lean + static_cast<float>(Random::Range(-kMissileScatterDegrees, kMissileScatterDegrees)));

    isMissile = false;
    timer = 0;
    Run(MissileOn());
}

Routine BulletMonsterMissile::MissileOn() {
    co_await Seconds(kMissileClimbSeconds);
    isMissile = true;
}

void BulletMonsterMissile::Fly() {
    if (isMissile) {
        Steer();
        timer += Time::DeltaTime();
        // Fuel burns only while steering, so the climb comes on top of it. Returning here keeps a
        // landed missile from moving on and landing twice.
        if (timer > kMissileFuelSeconds) return Land();
    }
    Advance(GetNode()->Up());
    if (IsNearTarget(kMissileArrivalDistance)) Land();
}

void BulletMonsterMissile::Steer() const {
    Node* node = GetNode();
    // The remainder lies between -180 and 180, so the missile turns the short way: a difference of
    // 340 degrees becomes -20.
    const float error = std::remainder(AngleOf(TargetPosition - node->Position()) - AngleOf(node->Up()), 360.0f);
    if (std::abs(error) <= kMissileAimToleranceDegrees) return;
    // Only the sign of the error counts, so the turn is steady: at an angular speed of 90, a frame
    // of 0.02 seconds turns it by 1.8 degrees.
    node->SetRotation(node->Rotation() + std::copysign(Time::DeltaTime(), error) * TableBulletData->bulletAngularSpeed);
}

void BulletMonsterParabola::Bind(Binder& bind) {
    BulletMonsterShell::Bind(bind);
    bind.Value("sprites", sprites);
}

void BulletMonsterParabola::Start() {
    if (SpriteRenderer && !sprites.empty()) SpriteRenderer->SetNativeSprite(ArrayExtensions::Random(sprites));
}

void BulletMonsterParabola::Fly() {
    // Here the row's speed is a distance along x, so a farther target takes longer to reach.
    const Vec2 next = NextArcPoint(Stride(), TableBulletData->bulletHeight);
    Face(AngleOf(next - GetNode()->Position()));
    Spin();
    GetNode()->SetPosition(next);
    if (IsNearTarget(kArcArrivalDistance)) Land();
}

void BulletMonsterPierce::OnLaunch() {
    FaceTarget();
    wasVisible = false;
    Run(lifeTime());
}

void BulletMonsterPierce::Fly() {
    Advance(GetNode()->Up());

    // One that was never seen, as behind another tab, flies its whole life.
    const bool isVisible = SpriteRenderer && Screen::View().Overlaps(SpriteRenderer->WorldBounds());
    // Ends only on the change from seen to unseen. Without an Image it never counts as seen, and
    // the life time alone ends it.
    if (std::exchange(wasVisible, isVisible) && !isVisible) Arrived();
}

void BulletMonsterPierce::OnTriggerEnter(Collider& other) {
    if (Shooter) DealDamage(other, Shooter, AffectData);
}
