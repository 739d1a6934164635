/*
 * Dresses a hero's projectile at launch, then flies it along one of four paths. Each kind's
 * OnLaunch runs the shared one first, which picks the look, and then sets its own course. From
 * there Fly moves the node frame by frame. A flight ends near the target, when the piercing kind's
 * life time is over, or as soon as a collider takes damage.
 */
#include "battle/bullets/BulletCharacter.h"

#include "battle/affects/Attacks.h"
#include "battle/units/BaseUnit.h"
#include "data/state/item/ItemData.h"
#include "data/state/unit/CharacterData.h"
#include "data/tables/GameTables.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(BulletSprite);
REGISTER_COMPONENT(BulletCharacterNormal);
REGISTER_COMPONENT(BulletCharacterHoming);
REGISTER_COMPONENT(BulletCharacterPierce);
REGISTER_COMPONENT(BulletCharacterParabola);

namespace {

// A random arc trades up to this share of its height for speed, or the other way.
constexpr float kArcVariety = 0.2f;

Vec2 RandomDirection() {
    return DirectionOf(Random::Range(0.0f, 360.0f));
}

}  // namespace

void BulletSprite::Bind(Binder& bind) {
    bind.Choice("shows", spriteType, {{"main", eBulletSpriteType::Main}, {"sub", eBulletSpriteType::Sub}});
    bind.Self(spriteRenderer);
}

void BulletSprite::SetSprite(const TableItem_ResourceData& row) const {
    const bool isMain = spriteType == eBulletSpriteType::Main;
    spriteRenderer->SetNativeSprite(
        ResourceManager::GetSprite(isMain ? row.mainBulletSpriteName : row.subBulletSpriteName));
}

void BulletCharacter::Bind(Binder& bind) {
    BaseBullet::Bind(bind);
    bind.Optional("elementalBulletArray", elementalBulletArray);
    for (BulletSprite* sprite : GetNode()->GetComponentsInChildren<BulletSprite>()) {
        bulletSpriteArray.emplace_back(sprite);
    }
}

void BulletCharacter::OnLaunch() {
    const auto* hero = dynamic_cast<const CharacterData*>(Shooter->UnitData());
    if (!hero) return;

    const bool showsElement = TableBulletData->isElementalApply;
    // A row that does not apply elements counts as Normal, whatever the affect carries, and only
    // Normal takes the weapon's sprites.
    const eElemental element = showsElement ? AffectData.elemental.GetElementalType() : eElemental::Normal;
    SetBulletElemental(element);
    if (element == eElemental::Normal && hero->itemWepone) SetBulletSprite(*hero->itemWepone);
}

void BulletCharacter::SetBulletElemental(eElemental element) const {
    for (int i = 0; i < std::ssize(elementalBulletArray); ++i) {
        // Sets every child, so that the one shown for an earlier launch is switched off again.
        elementalBulletArray[i]->SetActive(i == static_cast<int>(element));
    }
}

void BulletCharacter::SetBulletSprite(const ItemData& item) const {
    const auto* row = GameTables::GetTableItemResourceData(ItemDataExtensions::GetItemResourceKey(item));
    if (!row) return;
    for (const BulletSprite* sprite : bulletSpriteArray) sprite->SetSprite(*row);
}

void BulletCharacter::OnTriggerEnter(Collider& other) {
    // Where no damage is dealt, the projectile flies on.
    if (DealDamage(other, Shooter, AffectData)) OnClear();
}

void BulletCharacterNormal::OnLaunch() {
    BulletCharacter::OnLaunch();
    FaceTarget();
}

void BulletCharacterNormal::Fly() {
    MoveTowardsTarget();
    if (IsNearTarget(kArrivalDistance)) Arrived();
}

void BulletCharacterHoming::OnLaunch() {
    BulletCharacter::OnLaunch();
    if (TableBulletData->isRandom) Direction = RandomDirection();
}

void BulletCharacterHoming::Fly() {
    // Not normalised again: slowing down in a turn is what keeps it from circling its target.
    const Vec2 wanted = Normalized(TargetPosition - GetNode()->Position());
    // The row value is a share of 360: 90 moves Direction a quarter of the way to the wanted one
    // on each call, and 360 or more takes it there at once.
    Direction = Lerp(Direction, wanted, Clamp01(TableBulletData->bulletAngularSpeed / 360));
    Advance(Direction);
    GetNode()->SetRotation(AngleOf(Direction));
    if (IsNearTarget(kArrivalDistance)) Arrived();
}

void BulletCharacterPierce::OnLaunch() {
    BulletCharacter::OnLaunch();
    FaceTarget();
    // Fly has no arrival test here, so this routine is what ends a flight that hits nothing.
    Run(lifeTime());
}

void BulletCharacterParabola::OnLaunch() {
    BulletCharacter::OnLaunch();
    Height = TableBulletData->bulletHeight;
    Speed = TableBulletData->bulletSpeed;
    if (!TableBulletData->isRandom) return;

    TargetPosition += RandomDirection();
    const float haste = Random::Range(-kArcVariety, kArcVariety);
    // Height and speed change in opposite ways: a haste of 0.1 leaves 0.9 of the height and gives
    // 1.1 times the speed.
    Height *= 1 - haste;
    Speed *= 1 + haste;
}

void BulletCharacterParabola::Fly() {
    const float span = std::abs(TargetPosition.x - StartPosition.x);
    // The step is a share of the span: with a Speed of 0.5, a span of 6 is crossed at 3 a second
    // and a span of 12 at 6, both in two seconds.
    const Vec2 next = NextArcPoint(span * Speed * Time::DeltaTime(), Height);
    if (TableBulletData->bulletAngularSpeed > 0) {
        Spin();
    } else {
        // Must come before SetPosition, after which the difference would be zero.
        Face(AngleOf(next - GetNode()->Position()));
    }
    GetNode()->SetPosition(next);
    if (IsNearTarget(kArrivalDistance)) Arrived();
}
