// A monster's entry, its time limit and its attacks.
#include "battle/units/UnitMonster.h"

#include "battle/BattleContext.h"
#include "battle/affects/AffectManager.h"
#include "battle/units/UnitManager.h"
#include "core/Collections.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "flow/SoundManager.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(UnitMonster);

namespace {
constexpr int kSortingOrder = 18;
constexpr int kFleeingSortingOrder = -1;
constexpr float kEscapeSeconds = 0.5f;
constexpr float kEscapeX = 5;
}  // namespace

void UnitMonster::Bind(Binder& bind) {
    BaseUnit::Bind(bind);
    bind.Field("ParticleHit", ParticleHit);
    bind.Field("ParticleCritical", ParticleCritical);
}

std::string UnitMonster::NameKey() const {
    return TableUnitData ? TableUnitData->nameKey : std::string();
}

bool UnitMonster::CanHit() const {
    return CurrentStateID() != UnitStateID::Attack && CurrentStateID() != UnitStateID::Hit;
}

bool UnitMonster::IsLifeTime() const {
    return MonsterData && MonsterData->monsterType != eMonsterType::Normal;
}

bool UnitMonster::IsClear() const {
    return MonsterData && MonsterData->ability.hp == 0;
}

bool UnitMonster::IsRaidBoss() const {
    return MonsterData->monsterType == eMonsterType::WorldBoss &&
           DataManager::GameData().GetCurrentBattleState() == eGameState::Raid;
}

Vec2 UnitMonster::HeadPosition() const {
    if (!BoneHead) return Position() + kDefaultHeadOffset;
    return GetNode()->LocalToWorld(SkeletonAnimation->BonePosition(*BoneHead));
}

void UnitMonster::OnEnter(std::shared_ptr<::UnitData> unitData) {
    GameData& game = DataManager::GameData();
    MonsterData = std::static_pointer_cast<::MonsterData>(std::move(unitData));
    TableUnitData = DataManager::GetTableMonsterData(MonsterData->Key);
    MonsterData->elementalData.Key = TableUnitData->elementalKey;
    TableUnitActionData =
        DataManager::GetTableMonsterActionData(ListExtensions::GetFirst(TableUnitData->actionKeyList));
    ActionList = DataManager::GetTableMonsterActionList(TableUnitData->actionKeyList, game.CurrentRaidLevel);
    isBeatenInTime = false;

    if (const auto* resource = DataManager::GetResourceMonsterData(TableUnitData->resourceKey)) {
        SetSkeleton(resource->SkeletonData);
    }
    BoneHead = SkeletonAnimation->FindBone("head");
    SkeletonAnimation->SetAlpha(1);
    SkeletonAnimation->GetNode()->SetSortingOrder(kSortingOrder);
    OnEnter();

    UnitManager::Instance()->AddMonster(this);
    if (auto* screen = BattleContext::Screen()) screen->OnMonsterHP(MonsterData->ability);
    game.StageEnterTime = static_cast<float>(Time::Now());
    if (IsRaidBoss()) {
        game.RaidBossHitAnimationCount = DataManager::GetDefineInt(TableKeys::Define_RAID_HIT_ANI_COUNT);
        game.RaidBossHitAnimationRatio = 1.0f / static_cast<float>(game.RaidBossHitAnimationCount);
    }
}

void UnitMonster::InitializeAnimation() {
    IdleAnimation = SkeletonAnimation->FindAnimation("idle");
    MoveAnimation = SkeletonAnimation->FindAnimation("run");
    HitAnimation = SkeletonAnimation->FindAnimation("hit");
}

void UnitMonster::OnAnimationEnter() {
    switch (CurrentStateID().As<UnitStateID>()) {
        case UnitStateID::Attack:
            if (!ActionList.empty()) TableUnitActionData = ListExtensions::Random(ActionList);
            SetAnimation(TableUnitActionData->animationName, false);
            break;
        case UnitStateID::Hit: PlayHitAnimation(); break;
        case UnitStateID::Escape: SetAnimation(MoveAnimation, true); break;
        default: SetAnimation(IdleAnimation, true); break;
    }
    if (TrackEntry* entry = GetCurrentAnimationEntry()) entry->SetTimeScale(AnimationTimeScale);
}

// A raid's boss flinches only a few times, once for each even share of its hit points.
void UnitMonster::PlayHitAnimation() {
    if (IsRaidBoss()) {
        GameData& game = DataManager::GameData();
        if (HealthShare() >= game.RaidBossHitAnimationRatio * static_cast<float>(game.RaidBossHitAnimationCount))
            return;
        --game.RaidBossHitAnimationCount;
    }
    SetAnimation(HitAnimation, false);
}

void UnitMonster::OnAnyStateUpdate() {
    if (IsLifeTime() && !IsDead()) UpdateBossCoolTime();
    if (!IsDead()) UpdateAttack();
}

// A negative entry time holds the clock.
float UnitMonster::SecondsFought() {
    const float enterTime = DataManager::GameData().StageEnterTime;
    return enterTime < 0 ? 0 : static_cast<float>(Time::Now() - enterTime);
}

bool UnitMonster::IsOutOfTime() const {
    return IsLifeTime() && SecondsFought() > MonsterDataExtensions::GetLifeTime(*MonsterData);
}

void UnitMonster::UpdateBossCoolTime() {
    if (auto* screen = BattleContext::Screen()) {
        screen->OnBossCoolTime(SecondsFought(), MonsterDataExtensions::GetLifeTime(*MonsterData));
    }
    if (!IsOutOfTime()) return;
    if (MonsterData->monsterType == eMonsterType::Special) {
        Escape();
    } else {
        SetState(UnitStateID::Die);
    }
}

void UnitMonster::Escape() {
    SetMoveEasing(Ease::InCubic, kEscapeSeconds);
    DataManager::GameData().StageEnterTime += kEscapeSeconds;
    SetUnitRandomDirection();
    SetTargetPosition({-kEscapeX * DirectionScaleX(), 0});
    SetState(UnitStateID::Escape);
    AddState(UnitStateID::Die);
}

void UnitMonster::OnEscapeEnter() {
    SkeletonAnimation->GetNode()->SetSortingOrder(kFleeingSortingOrder);
}

void UnitMonster::OnEscapeUpdate() {
    OnMove();
    if (IsAtTarget()) NextState();
}

void UnitMonster::UpdateAttack() {
    if (!TableUnitActionData || UnitManager::Instance()->CharacterBattleGuidList.empty()) return;
    if (!Util::IsPassTime(GetStateEnterTime(UnitStateID::Attack), attackSpeed)) return;
    attackSpeed =
        Random::Range(TableUnitActionData->atkMinSpeed, TableUnitActionData->atkMaxSpeed) / AnimationTimeScale;
    SetState(UnitStateID::Attack);
    AddState(UnitStateID::Idle);
}

void UnitMonster::OnAttackEnter() {
    using enum eMonsterAttackType;
    MonsterDataExtensions::SetMonsterAttackType(*MonsterData, TableUnitActionData->Key);
    // In a raid all the heroes stand on one side.
    const eGameState battle = DataManager::GameData().GetCurrentBattleState();
    if (battle == eGameState::World || battle == eGameState::BossChallenge) {
        if (HasAnyFlag(MonsterData->monsterAttackType, Left | LeftLong)) {
            SetUnitDirection(eUnitDirectionType::Left);
        } else if (HasAnyFlag(MonsterData->monsterAttackType, Right | RightLong)) {
            SetUnitDirection(eUnitDirectionType::Right);
        }
    }

    TrackEntry* entry = GetCurrentAnimationEntry();
    if (!entry) return;
    if (!TableUnitActionData->soundOnEvent) {
        SoundManager::OnPlay(TableUnitActionData->soundKey, BattleContext::IsBattleAudible);
    }
    entry->Event.Add([this](const ClipEvent&) { CallAttackEvent(); });
}

void UnitMonster::CallAttackEvent() {
    const TableMonsterActionData& action = *TableUnitActionData;
    const AffectData attack(action.affectKey, action.Key, Ability(), TableUnitData->elementalKey, action.abnormalKey);
    AffectManager::Instance()->OnAffect(attack, this, Position(), LocalPosition() + HeadPosition());
    if (action.soundOnEvent) SoundManager::OnPlay(action.soundKey, BattleContext::IsBattleAudible);
}
