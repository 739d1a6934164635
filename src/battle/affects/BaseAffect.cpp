/*
 * Runs an attack from its start to its return to the pool. OnAffect stores the shot's data and
 * calls Begin, whose routine either opens and closes the colliders in timed windows or launches
 * bullets one after another. The bullets go beside the shooter and into the AffectManager's list.
 * OnDisable then stops the routine and leaves the manager's list, so the object can be used again.
 */
#include "battle/affects/BaseAffect.h"

#include "battle/affects/AffectManager.h"
#include "battle/affects/Attacks.h"
#include "battle/bullets/BaseBullet.h"
#include "battle/units/BaseUnit.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/LayerName.h"
#include "data/tables/GameTables.h"
#include "engine/base/Random.h"

namespace {

constexpr float kLaunchScatter = 0.25f;

// Index fires each listed key once; Count repeats the first key, so a count of 3 with the keys a
// and b gives a, a, a. A negative count, an empty list or another type gives no shots.
std::vector<std::string> BulletKeysOf(const TableAffectData& row) {
    switch (static_cast<eAffectShotType>(row.affectShotType)) {
        case eAffectShotType::Index: return row.bulletKeyList;
        case eAffectShotType::Count:
            if (row.bulletKeyList.empty()) break;
            return std::vector(std::max(row.affectBulletCount, 0), row.bulletKeyList.front());
    }
    return {};
}

}  // namespace

void BaseAffect::OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                          const Method::FunctionVoid& func) {
    AffectData = affectData;
    TableAffectData = affectData.TableAffectData();
    Shooter = shooter;
    TargetPosition = targetPosition;
    HitCount = 0;
    // Without a shooter the affect goes straight back, and func does not run.
    if (!shooter) return OnClear();

    Begin();
    if (func) func();
}

void BaseAffect::OnClear() {
    SpawnManager::AffectPool()->Despawn(GetNode());
}

void BaseAffect::OnDisable() {
    KillRoutines();
    SetColliderEnable(false);
    if (AffectManager::IsValid()) std::erase(AffectManager::Instance()->affectList, this);
}

Routine BaseAffectShort::CorAffect() {
    SetColliderEnable(false);
    co_await Seconds(TableAffectData->affectDelay);
    SetColliderEnable(true);
    co_await Seconds(TableAffectData->affectDuration);

    // The first window has already passed here. With affectHitCount 3, HitCount becomes 1 and 2
    // for two more windows, and 3 ends the loop. A count of 0 or 1 still gives that first window.
    while (++HitCount < TableAffectData->affectHitCount) {
        SetColliderEnable(false);
        co_await Seconds(TableAffectData->dotDelay);
        SetColliderEnable(true);
        // Later windows stay open until the next frame, not for affectDuration.
        co_await NextFrame();
    }
    OnClear();
}

void BaseAffectShort::OnTriggerEnter(Collider& other) {
    if (other.GetNode()->Layer() != LayerName::Object) DealDamage(other, Shooter, AffectData);
}

Routine BaseAffectLong::CorAffect() {
    if (TableAffectData->affectDelay > 0) co_await Seconds(TableAffectData->affectDelay);

    for (const std::string& key : BulletKeysOf(*TableAffectData)) {
        if (!Shoot(key)) co_return;
        co_await PauseBetweenShots();
    }
    ReturnAfterDuration();
}

bool BaseAffectLong::Waits() const {
    return TableAffectData->affectDelay > 0 || TableAffectData->bulletShotDelay > 0;
}

void BaseAffectLong::ShootAtOnce() {
    for (const std::string& key : BulletKeysOf(*TableAffectData)) {
        if (!Shoot(key)) return;
    }
    ReturnAfterDuration();
}

bool BaseAffectLong::Shoot(const std::string& key) {
    // Checked for every shot, because the shooter can vanish during the delays between them.
    if (!Shooter) {
        OnClear();
        return false;
    }
    const TableBulletData* row = GameTables::GetTableBulletData(key);
    if (!row) return false;

    Vec2 start = GetNode()->Position();
    if (TableAffectData->bulletShotRandom) start += Random::InsideUnitCircle() * kLaunchScatter;
    return Launch(*row, start, TargetPosition) != nullptr;
}

BaseBullet* BaseAffectLong::Launch(const TableBulletData& row, Vec2 start, Vec2 target) {
    // Handed out beside the shooter, where the shot flies.
    auto* bullet = SpawnManager::BulletPool()->SpawnAt<BaseBullet>(row.templateName, start, Shooter->Parent());
    if (!bullet) return nullptr;

    // The bullet's own OnDisable takes this entry out again.
    AffectManager::Instance()->bulletList.emplace_back(bullet);
    bullet->OnEnter(*this, row, start, target);
    return bullet;
}

Wait BaseAffectLong::PauseBetweenShots() const {
    return TableAffectData->bulletShotDelay > 0 ? Seconds(TableAffectData->bulletShotDelay) : Frames(0);
}

void BaseAffectLong::ReturnAfterDuration() {
    // Without a duration the affect returns at once; otherwise the pool takes it back after that
    // many seconds.
    if (TableAffectData->affectDuration <= 0) return OnClear();
    SpawnManager::AffectPool()->Despawn(GetNode(), TableAffectData->affectDuration);
}
