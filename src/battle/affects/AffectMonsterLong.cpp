/*
 * Launches a monster's projectiles at chosen areas, in a fan, or along lanes. CorAffect finds the
 * projectile's row and checks that there is a monster and a battlefield, then hands over to the
 * launcher's own CorLaunch. Monsters can vanish during any pause, so each shot asks for the live
 * monster again and never keeps the pointer across a wait. A volley that runs out or loses its
 * monster ends in ReturnAfterDuration.
 */
#include "battle/affects/AffectMonsterLong.h"

#include "battle/affects/Attacks.h"
#include "battle/bullets/BaseBullet.h"
#include "battle/stage/BaseStageBattle.h"
#include "battle/units/UnitMonster.h"
#include "core/Collections.h"
#include "core/scene/UtilScene.h"
#include "data/tables/GameTables.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AffectMonsterLong);
REGISTER_COMPONENT(AffectMonsterPeacock);
REGISTER_COMPONENT(AffectMonsterWave);

namespace {

// To each side of straight up.
constexpr float kFanDegrees = 95;

}  // namespace

void BaseAffectMonsterLauncher::OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                                         const Method::FunctionVoid& func) {
    // AffectManager has just given this node the shooter's pose. Resetting it keeps the areas and
    // lane points beneath from being moved and scaled along with the monster.
    GetNode()->ResetPose();
    BaseAffectLong::OnAffect(affectData, shooter, targetPosition, func);
}

Routine BaseAffectMonsterLauncher::CorAffect() {
    const auto* row = GameTables::GetTableBulletData(ListExtensions::GetFirst(TableAffectData->bulletKeyList));
    if (row && LiveMonster(Shooter) && CurrentBattlefield()) co_await CorLaunch(row);
}

Routine AffectMonsterLong::CorLaunch(const TableBulletData* row) {
    areas.Choose();
    // The list is made once, so a monster that changes its aim during the volley does not change
    // the targets.
    MonsterAreaList targets = Targets(*LiveMonster(Shooter));
    if (targets.empty()) co_return;

    for (int shot = 0; shot < TableAffectData->affectBulletCount; ++shot) {
        if (shot > 0) co_await PauseBetweenShots();
        const UnitMonster* monster = LiveMonster(Shooter);
        if (!monster) break;

        // With 3 targets and 7 shots the index runs 0, 1, 2, 0, 1, 2, 0, and the list is ordered
        // anew before shots 0, 3 and 6. Even a random volley therefore hits every target once
        // before any of them twice.
        const std::size_t index = shot % targets.size();
        if (index == 0) Order(targets);
        if (!Launch(*row, monster->HeadPosition(), targets[index]->GetNode()->Position())) co_return;
    }
    ReturnAfterDuration();
}

MonsterAreaList AffectMonsterLong::Targets(const UnitMonster& monster) const {
    // Zero spares nothing, and stands in too when the monster has no action data.
    const int spared = monster.TableUnitActionData ? monster.TableUnitActionData->attackNotType : 0;
    // A copy, so that filtering and shuffling leave the chosen areas as they were.
    MonsterAreaList targets = areas.currentColliders;
    std::erase_if(targets, [&](const auto& area) {
        return !area->IsAimedAtBy(monster) || (spared > 0 && area->Matches(spared));
    });
    return targets;
}

void AffectMonsterLong::Order(MonsterAreaList& targets) const {
    if (TableAffectData->bulletShotRandom) return ListExtensions::Shuffle(targets);
    // Stable, so areas with equal masks keep their order and a volley that is not random repeats
    // the same round.
    std::ranges::stable_sort(targets, {}, [](const auto& area) { return area->monsterAttackMask; });
}

Routine AffectMonsterPeacock::CorLaunch(const TableBulletData* row) {
    const int count = TableAffectData->affectBulletCount;
    // Five shots give 190 / 4 = 47.5 degrees between them: 95, 47.5, 0, -47.5, -95. The max keeps
    // a single shot from dividing by zero; it goes out at 95.
    const float step = 2 * kFanDegrees / static_cast<float>(std::max(count - 1, 1));

    for (int shot = 0; shot < count; ++shot) {
        const UnitMonster* monster = LiveMonster(Shooter);
        // A matched colosseum fight takes the screen from the world without clearing the world's attacks, so the
        // field may be gone between two shots: the fan ends with it.
        const BaseStageBattle* field = CurrentBattlefield();
        if (!monster || !field) break;

        const Vec2 head = monster->HeadPosition();
        // The head serves as start and target alike, because the direction comes from the rotation
        // given to the projectile just below.
        const BaseBullet* bullet = Launch(*row, head, head);
        if (!bullet) co_return;
        TransformExtensions::Identity(bullet->GetNode(), field->OffsetField, head,
                                      kFanDegrees - step * static_cast<float>(shot), monster->LocalScale());
        co_await PauseBetweenShots();
    }
    ReturnAfterDuration();
}

void AffectMonsterWave::Bind(Binder& bind) {
    bind.Field("topColliders", topColliders);
    bind.Field("middleColliders", middleColliders);
    bind.Field("bottomColliders", bottomColliders);
    // CorLaunch takes the shot number modulo a lane's size, so an empty lane would divide by zero.
    if (topColliders.empty() || middleColliders.empty() || bottomColliders.empty()) bind.Fail("a lane has no points");
}

Routine AffectMonsterWave::CorLaunch(const TableBulletData* row) {
    // Needs no check: CorAffect found the monster alive and nothing has been awaited since. The
    // type is read once, so the lanes stay fixed for the volley.
    const eMonsterAttackType type = LiveMonster(Shooter)->MonsterData->monsterAttackType;
    std::vector<const std::vector<Ref<Node>>*> lanes;
    if (HasAnyFlag(type, eMonsterAttackType::Top)) lanes.push_back(&topColliders);
    if (HasAnyFlag(type, eMonsterAttackType::Middle)) lanes.push_back(&middleColliders);
    if (HasAnyFlag(type, eMonsterAttackType::Bottom)) lanes.push_back(&bottomColliders);
    if (lanes.empty()) co_return;

    for (int shot = 0; shot < TableAffectData->affectBulletCount; ++shot) {
        if (shot > 0) co_await PauseBetweenShots();
        const UnitMonster* monster = LiveMonster(Shooter);
        if (!monster) break;

        for (const auto* lane : lanes) {
            // Each lane wraps by its own length: shot 4 takes point 1 of a lane of three, and
            // point 0 of a lane of two. Every lane fires at each shot, so 5 shots into two lanes
            // make 10 projectiles.
            if (!Launch(*row, monster->HeadPosition(), (*lane)[shot % lane->size()]->Position())) co_return;
        }
    }
    ReturnAfterDuration();
}
