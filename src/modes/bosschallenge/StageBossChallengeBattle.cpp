/*
 * Sets up the field of a boss challenge: it spawns the boss at OffsetCenter and shares the
 * arriving heroes between a left and a right zone. The boss is read from the current challenge in
 * GameData, so that has to be set before the battle starts. A hero entering goes to the side
 * GetEmptierSide picks, while calls that name no side toss a coin.
 */
#include "modes/bosschallenge/StageBossChallengeBattle.h"

#include "battle/units/UnitMonster.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "engine/scene/Binder.h"
#include "modes/bosschallenge/BossChallengeBattleSkin.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(BossChallengeBattleZone);
REGISTER_COMPONENT(StageBossChallengeBattle);

namespace {

// The backdrop's index is this times the world's index, less this. World 1 gives 2 * 1 - 2 = 0 and
// world 3 gives 2 * 3 - 2 = 4.
constexpr int kLooksPerWorld = 2;

bool TossCoin() {
    constexpr float kEvenOdds = 50;
    return Util::Math::IsProbability(kEvenOdds);
}

// Null without a current challenge, so callers test the row before they read it.
const TableMonsterData* BossRow() {
    const auto& challenge = DataManager::GameData().CurrentBossChallengeData;
    return challenge ? challenge->TableMonster() : nullptr;
}

}  // namespace

void StageBossChallengeBattle::Bind(Binder& bind) {
    BaseStageBattle::Bind(bind);
    bind.Field("BattleSkin", BattleSkin);
    bind.Field("BattleLeftZone", BattleLeftZone);
    bind.Field("BattleRightZone", BattleRightZone);
    bind.Field("OffsetLeftRobokingZone", OffsetLeftRobokingZone);
    bind.Field("OffsetRightRobokingZone", OffsetRightRobokingZone);
}

void StageBossChallengeBattle::OnUnitEnter(UnitCharacter* unit) {
    GetBattleZone(GetCreateZoneDirection())->OnUnitEnter(unit);
}

eBattleZoneDirectionType StageBossChallengeBattle::GetCreateZoneDirection() {
    return GetEmptierSide(*BattleLeftZone, *BattleRightZone);
}

// Each call tosses anew, so two calls in a row can name different zones. Keep the result where the
// same zone is needed twice.
BaseBattleZone* StageBossChallengeBattle::GetBattleZone() {
    return TossCoin() ? BattleRightZone : BattleLeftZone;
}

BaseBattleZone* StageBossChallengeBattle::GetBattleZone(eBattleZoneDirectionType direction) {
    return direction == eBattleZoneDirectionType::Right ? BattleRightZone : BattleLeftZone;
}

Node* StageBossChallengeBattle::GetOffsetRobokingZone() {
    return TossCoin() ? OffsetLeftRobokingZone : OffsetRightRobokingZone;
}

BaseUnit* StageBossChallengeBattle::CreateMonster() {
    const TableMonsterData* row = BossRow();
    auto* monster = row ? SpawnManager::MonsterPool()->Spawn<UnitMonster>(row->templateName) : nullptr;
    // Covers both a missing row and a spawn that yields nothing; OnStartBattle then skips the
    // scaling.
    if (!monster) return nullptr;
    Util::TransformIdentity(GetNode(), monster->GetNode(), OffsetCenter->Position());

    // Its hit points are a token: in this mode every hit counts towards the chests instead.
    const auto data = std::make_shared<MonsterData>(row->Key);
    // Type and ability are filled in before OnEnter is handed the data, so the unit starts with
    // both.
    data->monsterType = eMonsterType::WorldBoss;
    data->ability = MonsterDataExtensions::GetAbilityBossChallenge(*data);
    monster->OnEnter(data);
    monster->SetUnitRandomDirection();
    return monster;
}

void StageBossChallengeBattle::OnStartBattle() {
    if (BaseUnit* boss = CreateMonster()) {
        boss->SetLocalScale(Vec2(DataManager::GetDefineValue(TableKeys::Define_MONSTER_BOSS_SCALE)));
    }
    // Always the first look of the boss's world, so that each boss has its own backdrop.
    if (const TableMonsterData* row = BossRow()) BattleSkin->OnEnter(kLooksPerWorld * row->worldIndex - kLooksPerWorld);
}
