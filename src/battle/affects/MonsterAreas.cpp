/*
 * Picks the raid or the world list of areas for the current battle state, and tells by bit masks
 * which areas a monster's attack aims at. Choose must run before SwitchAllOff, which walks only
 * the chosen list.
 */
#include "battle/affects/MonsterAreas.h"

#include "battle/units/UnitMonster.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AffectCollider2DEvent);
REGISTER_COMPONENT(AffectMonsterCollider2DEvent);

void AffectMonsterCollider2DEvent::Bind(Binder& bind) {
    bind.Value("mask", monsterAttackMask);
    Collider = GetNode()->GetComponent<::Collider>();
}

// Needs a monster with MonsterData, which LiveMonster checks. With mask 6 and attack type 2, a
// narrowing of 4 passes, 1 fails, and 0 leaves the type alone to decide.
bool AffectMonsterCollider2DEvent::IsAimedAtBy(const UnitMonster& monster) const {
    const int narrowing = monster.TableUnitActionData ? monster.TableUnitActionData->attackAndType : 0;
    return Matches(monster.MonsterData->monsterAttackType) && (narrowing <= 0 || Matches(narrowing));
}

void AffectMonsterCollider2DEvent::SetColliderEnable(bool isEnable) const {
    if (Collider) Collider->SetEnabled(isEnable);
}

void MonsterAreas::Bind(Binder& bind) {
    bind.Optional("worldColliders", worldColliders);
    bind.Optional("raidColliders", raidColliders);
}

void MonsterAreas::Choose() {
    const bool isRaid = DataManager::GameData().GetCurrentBattleState() == eGameState::Raid;
    currentColliders = isRaid ? raidColliders : worldColliders;
}

void MonsterAreas::SwitchAllOff() const {
    for (const AffectMonsterCollider2DEvent* area : currentColliders) {
        if (area) area->SetColliderEnable(false);
    }
}

// A null shooter is fine here, since the cast of null gives null.
UnitMonster* LiveMonster(BaseUnit* shooter) {
    auto* monster = dynamic_cast<UnitMonster*>(shooter);
    return monster && monster->MonsterData ? monster : nullptr;
}
