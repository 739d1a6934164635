/*
 * Runs the skills that put an ally on the field or act on a hero's death. Each cast is a
 * coroutine: the allies come from a pool, receive a data record through OnEnter and only then get
 * their first state. The death skills share one coroutine, which subscribes to the unit manager's
 * death event for the length of the cast and leaves the work to the subclass callback. Robot and
 * zombie strength is an effect rate times the factory line's totals, which the cast refreshes
 * before they are read.
 */
#include "battle/skills/SummonSkills.h"

#include "battle/BattleContext.h"
#include "battle/affects/Attacks.h"
#include "battle/allies/UnitEldorado.h"
#include "battle/allies/UnitRoboking.h"
#include "battle/allies/UnitZombie.h"
#include "battle/stage/BaseStageBattle.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Random.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/stage/UIBaseStageBattle.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

namespace {

constexpr float kAlwaysPercent = 100;

constexpr float kGhostOffset = 0.5f;
constexpr float kSlowestGhost = 0.3f;
constexpr float kFastestGhost = 0.35f;
constexpr float kGhostSize = 85;
constexpr float kGhostScale = 0.6f;

constexpr Vec2 kStatueDrop{0, 5};
constexpr float kStatueDropSeconds = 0.5f;
constexpr float kStatueCastSeconds = 1;

bool IsWorldBattle() {
    return DataManager::GameData().GetCurrentBattleState() == eGameState::World;
}

// IsDead also covers Escape, so a monster that is running off goes straight to Dead as well. One
// still fighting is set to Die and taken out of the manager here.
void ClearAwayMonster() {
    UnitManager* units = UnitManager::Instance();
    BaseUnit* monster = units->GetMonster();
    if (!monster) return;
    // One that is fading has been paid for, and its end must be counted before the statue takes its place.
    if (monster->IsDead()) {
        monster->SetState(UnitStateID::Dead);
    } else {
        monster->SetState(UnitStateID::Die);
        units->RemoveMonster(monster);
    }
}

}  // namespace

Routine SkillSupportUnit::CorShot() {
    BaseStageBattle* field = CurrentBattlefield();
    if (!field) co_return;
    auto* robot = SpawnManager::UnitPool()->Spawn<UnitRoboking>("Roboking", field->GetOffsetRobokingZone());
    if (!robot) co_return;

    GameData& game = DataManager::GameData();
    game.UpdateFactoryLineListAbility();
    const auto record = game.GetRobokingData();
    // With a rate of 0.5 and a line attack of 200, the product is 100.
    record->ability.atk = AtLeastOne(EffectRate1() * game.FactoryLineListAtk());
    record->ability.criPer = kAlwaysPercent;
    // The robot's lifetime equals the wait at the end of this routine, so the cast lasts as long
    // as the robot is meant to.
    record->ability.lifeTime = duration;

    robot->OnEnter(record);
    robot->SetUnitDirection(eUnitDirectionType::Left);
    // Attacks start only once Appear has completed. The interval is copied into the callback,
    // which therefore needs nothing from the skill when it runs later.
    robot->SetState(UnitStateID::Appear)->OnComplete([robot, interval = TableSkillData->atkInterval](AIController&) {
        robot->StartAttackLoop(interval);
    });
    co_await Seconds(duration);
}

Routine SkillOnHeroDeath::CorShot() {
    PlayFlourish(flourish);
    // The line totals are refreshed once, at the start of the cast. SkillZombie's callback reads
    // them on later deaths without refreshing them itself.
    DataManager::GameData().UpdateFactoryLineListAbility();
    UnitManager::Instance()->onDeadCharacter.Add({this, &SkillOnHeroDeath::CallbackDeadCharacter});
    co_await Seconds(duration);
    // Ending goes through OnEnd because that is where the handler is removed. If it stayed
    // subscribed, heroes dying after the cast would still trigger the skill.
    OnEnd();
}

void SkillOnHeroDeath::OnEnd() {
    BaseSkill::OnEnd();
    UnitManager::Instance()->onDeadCharacter.Remove({this, &SkillOnHeroDeath::CallbackDeadCharacter});
}

void SkillZombie::CallbackDeadCharacter(UnitCharacter* hero) {
    BaseStageBattle* field = CurrentBattlefield();
    auto* zombie = field ? SpawnManager::UnitPool()->Spawn<UnitZombie>("Zombie") : nullptr;
    if (!zombie) return;

    GameData& game = DataManager::GameData();
    const auto record = std::make_shared<ZombieData>();
    // Health and maximum are set together so that the zombie starts full: a rate of 0.3 on a line
    // total of 1000 gives 300 of 300.
    record->ability.hp = record->ability.maxHP = EffectRate2() * game.FactoryLineListHp();
    record->ability.atk = AtLeastOne(EffectRate2() * game.FactoryLineListAtk());
    record->ability.lifeTime = hero->Ability().lifeTime;
    record->elementalData = ElementalData(TableSkillData->elementalKey);

    const bool isRight = hero->ZoneDirectionType == eBattleZoneDirectionType::Right;
    // The dead hero's parent, position and scale are reused, so the zombie stands where the hero
    // fell and at the same size.
    TransformExtensions::Identity(zombie->GetNode(), hero->Parent(), hero->Position(), 0, hero->LocalScale());
    zombie->OnEnter(record);
    zombie->SetState(UnitStateID::Appear);
    // BaseUnit::OnEnter faces a unit right, so a facing chosen before entering could be lost.
    zombie->SetUnitDirection(isRight ? eUnitDirectionType::Right : eUnitDirectionType::Left);
    zombie->OnFalling(field->GetBattleZone(hero->ZoneDirectionType), TableSkillData->atkInterval);
    PlaySFX();
}

void SkillGhostGold::CallbackDeadCharacter(UnitCharacter* hero) {
    const UIBaseStageStateBattleField* screen = BattleContext::Screen();
    if (!screen || !IsWorldBattle()) return;

    Node* counter = BattleContext::GoldCounter();
    // The ghost starts half a unit to one side of the hero, depending on its facing. At x = 2 a
    // direction scale of 1 gives 1.5, and -1 gives 2.5.
    const Vec2 start = hero->Position() - Vec2(kGhostOffset * hero->DirectionScaleX(), 0);
    const float speed = Random::Range(kSlowestGhost, kFastestGhost);
    UIParticleManager::SpawnAndDramaticImage({PoolName::UI, UIParticleName::ImageGhostGold}, eCoinType::Gold,
                                             counter->Position(), start, true)
        ->SetParent(screen->BaseBattle()->GetNode())
        ->SetSpeed(speed)
        ->SetStartImageSize(Vec2(kGhostSize))
        ->SetStartScale(kGhostScale)
        ->SetLastScale(kGhostScale)
        ->SetLockRotation(true)
        ->SetEndEvent([this] { CallbackParticleComplete(); })
        ->SetFollow(counter)
        ->OnBuild();
    PlaySFX();
}

// Gold is paid when the particle ends, not when the hero dies, and the stage is read at that
// moment. A rate of 2 on a monster worth 50 adds 100.
void SkillGhostGold::CallbackParticleComplete() const {
    const Infinite gold = InfiniteDataManager::GetMonsterGoldUnbounded(DataManager::StageData().currentStage);
    GameData_User_Extensions::AddGold(DataManager::UserData(), EffectRate1() * gold, eAddGoldType::All);
    BattleContext::ShowGoldGained();
}

Routine SkillStatueGold::CorShot() {
    const BaseStageBattle* field = CurrentBattlefield();
    if (!field || !IsWorldBattle()) co_return;
    PlaySFX();
    ClearAwayMonster();

    const auto record = std::make_shared<EldoradoData>();
    // The skill's duration is used directly as health: a duration of 30 gives the statue 30 of 30.
    record->ability.hp = record->ability.maxHP = duration;
    record->rewardGold = GameData_User_Extensions::GetCurrentStageMonsterGold(DataManager::UserData());

    const Vec2 center = field->OffsetCenter->Position();
    // The statue starts five units above the centre: for a centre at (0, 1) it appears at (0, 6)
    // and comes down to (0, 1).
    auto* statue = SpawnManager::UnitPool()->SpawnAt<UnitEldorado>("Eldorado", center + kStatueDrop, field->GetNode());
    if (!statue) co_return;
    statue->OnEnter(record);
    // Easing and target must both be in place before the first move, because BaseUnit::OnMove
    // reads them once, when it starts the tween. A later SetSpeed would drop the easing.
    statue->SetMoveEasing(Ease::InCubic, kStatueDropSeconds);
    statue->SetTargetPosition(center);
    statue->SetState(UnitStateID::Appear);
    statue->AddState(UnitStateID::Idle);
    PlayFlourish("Skill_StatueGold");

    if (const auto* screen = BattleContext::Screen()) screen->BaseBattle()->StartBattle();
    // One second outlasts the half-second drop, so the cast does not end while the statue is still
    // coming down.
    co_await Seconds(kStatueCastSeconds);
}
