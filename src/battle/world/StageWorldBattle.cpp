/*
 * Sets up each fight of the world: OnStartBattle picks the backdrop for the current stage, draws
 * the kind of monster, spawns it at the centre and announces a boss when the player is on the
 * world tab. Heroes that enter go to the emptier of the two zones. Stage, world and tutorial
 * progress are read from DataManager at the moment of each call, so the game data must already
 * stand at the new stage when a battle starts. A shown banner is remembered until OnLeave hands it
 * back to its pool.
 */
#include "battle/world/StageWorldBattle.h"

#include "battle/stage/BaseBattleZone.h"
#include "battle/units/UnitMonster.h"
#include "battle/world/BattleFairyAtkBoosterEffect.h"
#include "battle/world/WorldBattleSkin.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/effects/UIEffectBanners.h"
#include "ui/framework/effects/UIEffectManager.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(StageWorldBattle);

namespace {

constexpr int kLooksPerWorld = 2;
constexpr int kStagesPerLook = 5;

bool TossCoin() {
    constexpr float kEvenOdds = 50;
    return Util::Math::IsProbability(kEvenOdds);
}

// Stages count from 1 and the look changes every five. Stage 7 in world index 3 gives turn 6 / 5 =
// 1 and look 2 * 3 + 1 = 7; stage 11 gives turn 2 and is back at look 6.
int CurrentLook() {
    const int turn = (DataManager::StageData().currentStage - 1) / kStagesPerLook;
    return kLooksPerWorld * DataManager::GameData().CurrentInfiniteWorldIndex() + turn % kLooksPerWorld;
}

// The world boss is asked for first, so a stage that answers to both checks gets the world boss.
eMonsterType DrawMonsterType() {
    const GameData& game = DataManager::GameData();
    if (game.IsWorldBossStage()) return eMonsterType::WorldBoss;
    if (game.IsNormalBossStage()) return eMonsterType::Boss;
    // Until the factory purchase tutorial is complete no roll is made and the monster stays
    // Normal.
    const float specialRate = DataManager::GetDefineValue(TableKeys::Define_SPECIAL_MONSTER_APPEAR_RATE);
    const bool isSpecial = game.IsTutorialComplete(eTutorialState::FactoryPurchase) &&
                           Util::Math::IsProbability(Util::GetRateToPercent(specialRate));
    return isSpecial ? eMonsterType::Special : eMonsterType::Normal;
}

// Every type other than Boss ends at the world boss banner, so OnStartBattle checks for a boss
// before it comes here.
BaseEffect* ShowBannerOf(const UnitMonster& boss) {
    UIEffectManager* effects = UIEffectManager::Instance();
    if (boss.MonsterData->monsterType == eMonsterType::Boss) {
        return effects->ShowEffect<UIEffectStageBossAppear>();
    }
    auto* banner = effects->ShowEffect<UIEffectWorldBossAppear>();
    if (!banner) return nullptr;
    const TableMonsterData& row = *boss.TableUnitData;
    return banner->SetBossName(LocalizeManager::Localize(row.nameKey))
        ->SetBossDesc(LocalizeManager::Localize(row.dialogueKey))
        ->SetBossSprite(ResourceManager::GetSprite(row.spriteName));
}

}  // namespace

void StageWorldBattle::Bind(Binder& bind) {
    BaseStageBattle::Bind(bind);
    bind.Field("BattleSkin", BattleSkin);
    bind.Field("BattleLeftZone", BattleLeftZone);
    bind.Field("BattleRightZone", BattleRightZone);
    bind.Field("BattleBoosterEffect", BattleBoosterEffect);
    bind.Field("OffsetLeftRobokingZone", OffsetLeftRobokingZone);
    bind.Field("OffsetRightRobokingZone", OffsetRightRobokingZone);
}

void StageWorldBattle::OnClear() {
    BattleBoosterEffect->OnClear();
}

void StageWorldBattle::OnFairyAtkBoosterEffect() {
    BattleBoosterEffect->OnEffect();
}

void StageWorldBattle::OnLeave() {
    // The field is emptied before the node is despawned, so leaving twice returns the banner only
    // once.
    if (Node* shown = std::exchange(banner, nullptr)) SpawnManager::UIEffectPool()->Despawn(shown);
}

void StageWorldBattle::OnUnitEnter(UnitCharacter* unit) {
    GetBattleZone(GetCreateZoneDirection())->OnUnitEnter(unit);
}

eBattleZoneDirectionType StageWorldBattle::GetCreateZoneDirection() {
    return GetEmptierSide(*BattleLeftZone, *BattleRightZone);
}

BaseBattleZone* StageWorldBattle::GetBattleZone() {
    return TossCoin() ? BattleRightZone : BattleLeftZone;
}

// Any direction but Right means the left zone.
BaseBattleZone* StageWorldBattle::GetBattleZone(eBattleZoneDirectionType direction) {
    return direction == eBattleZoneDirectionType::Right ? BattleRightZone : BattleLeftZone;
}

Node* StageWorldBattle::GetOffsetRobokingZone() {
    return TossCoin() ? OffsetLeftRobokingZone : OffsetRightRobokingZone;
}

// The monster comes without the scale and banner that OnStartBattle adds.
BaseUnit* StageWorldBattle::CreateMonster() {
    return CreateMonster(DrawMonsterType());
}

UnitMonster* StageWorldBattle::CreateMonster(eMonsterType type) {
    const int world = DataManager::GameData().CurrentInfiniteWorldNum();
    const TableMonsterData* row = DataManager::GetTableMonsterData(world, static_cast<int>(type));
    auto* monster = row ? SpawnManager::MonsterPool()->Spawn<UnitMonster>(row->templateName) : nullptr;
    // Covers both a missing table row and a spawn that gave nothing; callers have to expect null.
    if (!monster) return nullptr;
    Util::TransformIdentity(GetNode(), monster->GetNode(), OffsetCenter->Position());

    // Type and ability are filled in before OnEnter, so the unit starts with complete data.
    const auto data = std::make_shared<MonsterData>(row->Key);
    data->monsterType = type;
    data->ability = MonsterDataExtensions::GetAbilityWorld(*data);
    monster->OnEnter(data);
    monster->SetUnitRandomDirection();
    return monster;
}

void StageWorldBattle::OnStartBattle() {
    // The backdrop changes even when no monster can be created.
    BattleSkin->OnEnter(CurrentLook());
    // The overload with a type is called because it returns a UnitMonster, whose data and scale
    // are needed below.
    UnitMonster* monster = CreateMonster(DrawMonsterType());
    if (!monster) return;

    const bool isBoss = MonsterDataExtensions::IsBossMonster(*monster->MonsterData);
    const auto scaleKey = isBoss ? TableKeys::Define_MONSTER_BOSS_SCALE : TableKeys::Define_MONSTER_SCALE;
    monster->SetLocalScale(Vec2(DataManager::GetDefineValue(scaleKey)));
    // The battle also runs behind other tabs, where a boss appears without a banner.
    if (isBoss && DataManager::GameData().CurrentGameState == eGameState::World) ShowBanner(*monster);
}

void StageWorldBattle::ShowBanner(const UnitMonster& boss) {
    BaseEffect* effect = ShowBannerOf(boss);
    if (!effect) return;
    // Kept so that OnLeave can find the node again.
    banner = effect->GetNode();
    const BaseGameState* screen = GameStateManager::Instance()->GetUIStageState(eGameState::World);
    Util::TransformIdentityLocal(screen->GetNode(), banner);
    effect->Initialize();
    banner->SetAsLastSibling();
}
