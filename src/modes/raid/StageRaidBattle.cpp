/*
 * Puts the monsters of a raid on the field and hides the main menu while they fight. Each start of
 * a battle creates one monster: the game data gives its type, the type picks both the table row
 * and the scale, and the pool supplies the unit. StageStateRaid calls OnStartBattle for each wave
 * and brings the menu back when it opens the result.
 */
#include "modes/raid/StageRaidBattle.h"

#include "TableKeys/Define.h"
#include "battle/units/UnitMonster.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/raid/RaidStageData.h"
#include "engine/scene/Binder.h"
#include "modes/raid/RaidBattleSkin.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(StageRaidBattle);
REGISTER_COMPONENT(RaidBattleZone);

namespace {

// The raid boss is tested first, so it wins if both tests hold. The type found here is part of the
// key of the monster's row, and anything but Normal gets a boss scale.
eMonsterType WaveMonsterType() {
    const GameData& game = DataManager::GameData();
    if (game.IsRaidBoss()) return eMonsterType::WorldBoss;
    if (game.IsRaidMiddleBoss()) return eMonsterType::Boss;
    return eMonsterType::Normal;
}

// Each field's monsters are drawn to their own size.
std::string_view ScaleKey(eRaidType field, bool isBoss) {
    using namespace TableKeys;
    // FrostQueen has a scale of its own for both kinds of monster, while MagmaLord has one only
    // for its boss and shares the common scale for the rest.
    switch (field) {
        case eRaidType::FrostQueen:
            return isBoss ? Define_RAID_FROST_BOSS_MONSTER_SCALE : Define_RAID_FROST_MONSTER_SCALE;
        case eRaidType::MagmaLord: return isBoss ? Define_RAID_FLAME_BOSS_MONSTER_SCALE : Define_RAID_MONSTER_SCALE;
        default: return isBoss ? Define_RAID_BOSS_MONSTER_SCALE : Define_RAID_MONSTER_SCALE;
    }
}

}  // namespace

void StageRaidBattle::Bind(Binder& bind) {
    BaseStageBattle::Bind(bind);
    bind.Field("BattleSkin", BattleSkin);
    bind.Field("BattleLeftZone", BattleLeftZone);
    bind.Field("OffsetLeftRobokingZone", OffsetLeftRobokingZone);
}

void StageRaidBattle::OnUnitEnter(UnitCharacter* unit) {
    BattleLeftZone->OnUnitEnter(unit);
}

BaseBattleZone* StageRaidBattle::GetBattleZone() {
    return BattleLeftZone;
}

Node* StageRaidBattle::GetOffsetRobokingZone() {
    return OffsetLeftRobokingZone;
}

BaseUnit* StageRaidBattle::CreateMonster() {
    const GameData& game = DataManager::GameData();
    const eMonsterType type = WaveMonsterType();
    const TableMonsterData* row = DataManager::GetTableMonsterData(game.CurrentRaidNum(), static_cast<int>(type));
    auto* monster = row ? SpawnManager::MonsterPool()->Spawn<UnitMonster>(row->templateName) : nullptr;
    // Null covers both a missing table row and a pool that yields no unit.
    if (!monster) return nullptr;
    Util::TransformIdentity(GetNode(), monster->GetNode(), OffsetCenter->Position());

    const auto data = std::make_shared<MonsterData>(row->Key);
    data->monsterType = type;
    // The ability is worked out from this same data, so the type has to be set before it, and both
    // before OnEnter hands the data to the monster.
    data->ability = MonsterDataExtensions::GetAbilityRaid(*data);
    monster->OnEnter(data);
    monster->SetUnitDirection(eUnitDirectionType::Left);
    const bool isBoss = type != eMonsterType::Normal;
    monster->SetLocalScale(Vec2(DataManager::GetDefineValue(ScaleKey(game.CurrentRaidType(), isBoss))));
    return monster;
}

void StageRaidBattle::OnStartBattle() {
    CreateMonster();
    BattleSkin->OnEnter(DataManager::GameData().CurrentRaidIndex());
    UIManager::Instance()->Menu->SetActive(false);
}
