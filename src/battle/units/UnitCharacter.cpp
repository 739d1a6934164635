// A hero's way from the line to the battlefield, and its attacks.
#include "battle/units/UnitCharacter.h"

#include <limits>

#include "battle/BattleContext.h"
#include "battle/affects/AffectManager.h"
#include "battle/units/ItemAttacher.h"
#include "battle/units/UnitManager.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/LayerName.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "flow/SoundManager.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/effects/BaseEffect.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(UnitCharacter);

namespace {

constexpr Vec2 kOpponentAimOffset{0, 1};

// The action of the weapon's option of that grade, if it has one and its chance comes up.
const TableItemActionData* RollOptionAction(const ItemData& weapon, eGradeType grade) {
    const auto option = ItemDataExtensions::GetItemOptionData<ItemOptionActiveSkillData>(weapon, grade);
    const auto* row = option ? DataManager::GetTableItemOptionData(option->Key) : nullptr;
    // Rolled anew at each call, so every choice of an attack has its own chance.
    if (!row || !Util::Math::IsProbability(Util::GetRateToPercent(row->actionRateMin))) return nullptr;
    const auto* skill = option->GetFirstSkillValueData();
    return skill ? DataManager::GetTableItemActionData(skill->value) : nullptr;
}

}  // namespace

void UnitCharacter::Bind(Binder& bind) {
    BaseUnit::Bind(bind);
    bind.Self(ItemAttacher);
    bind.Field("SpriteItemOptionHelmetEffect", SpriteItemOptionHelmetEffect);
    bind.Field("SpriteSuperHeroEffect", SpriteSuperHeroEffect);
    bind.Field("SpriteStupidEffect", SpriteStupidEffect);
    bind.Field("SpriteInvincibleEffect", SpriteInvincibleEffect);
    bind.Field("SpriteFrostEffect", SpriteFrostEffect);
    bind.Field("ParticleHealthEffect", ParticleHealthEffect);
    bind.Field("GoHUD", GoHUD);
    bind.Field("TransHPBar", TransHPBar);
}

std::string UnitCharacter::NameKey() const {
    return TableUnitData ? TableUnitData->nameKey : std::string();
}

// Decides only whether the hit reaction plays; hit points are taken elsewhere. A hero already in
// Hit is not sent there again, so quick blows do not restart the reaction. The lock of SetLockHit
// is not asked here.
bool UnitCharacter::CanHit() const {
    return !IsPvP() && CurrentStateID() != UnitStateID::Hit && CharacterData &&
           CharacterData->courageType != eCharacterCourageType::Invincible;
}

void UnitCharacter::OnEnter(std::shared_ptr<::UnitData> unitData) {
    // The cast is unchecked: the caller must pass a record that really is a CharacterData, and not
    // null, since its Key is read at once.
    CharacterData = std::static_pointer_cast<::CharacterData>(std::move(unitData));
    TableUnitData = DataManager::GetTableCharacterData(CharacterData->Key);
    // A pooled hero still carries the action, team and shield count of its last life.
    TableItemActionData = nullptr;
    TEAM = PVP_TEAM::NONE;
    hitsShielded = 0;

    const auto* resource = DataManager::GetResourceCharacterData(TableUnitData->resourceKey);
    // The skeleton has to be in place before the skin is set and before OnEnter() below, as the
    // clips are looked up on it at every entry.
    if (resource) SetSkeleton(resource->SkeletonData);
    ItemAttacher->OnEnter(resource);
    SkeletonAnimation->SetSkin(CharacterData->skinName);
    // Unlocked before the SetState(Idle) below, because OnAnimationEnter leaves the old clip
    // running while the lock holds.
    SetLockStateAnimation(false);
    OnEnter();
    SetState(UnitStateID::Idle);

    UnitManager* units = UnitManager::Instance();
    units->AddCharacter(this);
    DataManager::GameData().AddCharacterData(CharacterData);
    SkeletonAnimation->GetNode()->SetSortingOrder(units->GetCharacterSortOrder(Guid()));
    SetLayer(LayerName::Character);
}

// There is no attack clip here, since ChooseAction plays the one that the weapon's action names.
void UnitCharacter::InitializeAnimation() {
    IdleAnimation = SkeletonAnimation->FindAnimation("idle");
    MoveAnimation = SkeletonAnimation->FindAnimation("move");
    EquipAnimation = SkeletonAnimation->FindAnimation("equip");
    HitAnimation = SkeletonAnimation->FindAnimation("hit");
    DieAnimation = SkeletonAnimation->FindAnimation("die");
}

void UnitCharacter::OnEnterFactory() {
    LocationType = eUnitLocationType::Factory;
    UnitManager::Instance()->AddCharacterFactoryGuid(Guid());
    ShowHUD(false);
    // Stopped first, so that no unfinished tween carries the hero away from the position that now
    // becomes its home.
    StopEasedMove();
    SetFixedPosition(Position());
    SetUnitDirection(eUnitDirectionType::Left);
}

void UnitCharacter::OnEnterBattle(eBattleZoneDirectionType type) {
    // Comes before JoinBattle, which draws the hit point bar from this ability.
    CharacterDataExtensions::UpdateAbility(*CharacterData);
    JoinBattle(type);
    ShowHUD(true);
}

void UnitCharacter::OnEnterPvP(eBattleZoneDirectionType type) {
    CharacterDataExtensions::UpdatePvpAbility(*CharacterData);
    JoinBattle(type);
    ShowHUD(false);
}

void UnitCharacter::JoinBattle(eBattleZoneDirectionType type) {
    LocationType = eUnitLocationType::Battle;
    // From now on it drains (see QuietUntil).
    FSM().Recheck();
    ZoneDirectionType = type;
    // Despite its name this is also the drain's clock: the first share falls due one second after
    // joining, and DrainLife then moves the time on with each share it takes.
    CurrentBattleEnterTime = Time::Now();
    UnitManager::Instance()->RemoveCharacterFactoryGuid(Guid());
    UnitManager::Instance()->AddCharacterBattleGuid(Guid());
    OnHPGauge();
}

void UnitCharacter::OnLeave() {
    BaseUnit::OnLeave();
    StopEasedMove();
    // Ends what is still waiting, such as a PlayPreEffect in its delay, which could otherwise go
    // off in the unit's next life.
    KillRoutines();
    HideHelmetMark();
}

void UnitCharacter::ShowHUD(bool isShown) {
    GoHUD->SetActive(isShown);
}

void UnitCharacter::OnHPGauge() {
    TransHPBar->SetLocalScale({HealthShare(), 1});
}

void UnitCharacter::OnEquipItem() {
    if (!CharacterData) return;
    CharacterDataExtensions::ForEachItem(*CharacterData, [this](ItemData& item) { ItemAttacher->EquipItem(item); });
}

void UnitCharacter::OnEquipItemLeft() {
    if (!CharacterData) return;
    CharacterDataExtensions::ForEachItem(*CharacterData, [this](ItemData& item) { ItemAttacher->EquipItemLeft(item); });
}

void UnitCharacter::OnEquipItemRight() {
    if (!CharacterData) return;
    CharacterDataExtensions::ForEachItem(*CharacterData,
                                         [this](ItemData& item) { ItemAttacher->EquipItemRight(item); });
}

// The drain: a hero that is never hit still lasts only its life time.
bool UnitCharacter::Drains() const {
    return LocationType == eUnitLocationType::Battle && !IsPvP() && CurrentStateID() != UnitStateID::Rebirth;
}

void UnitCharacter::OnAnyStateUpdate() {
    // The bar is redrawn only when a share was taken, including the last one, which leaves it
    // empty.
    if (Drains() && DrainLife(CurrentBattleEnterTime)) OnHPGauge();
}

// A hero that drains is quiet until its next second, and a dying one, whom the drain spares, until its machine
// changes. One on a line drains nothing until it joins a battle, which looks at it again. Any other may start to at
// any time (on leaving a match or a rebirth), so it is never quiet.
double UnitCharacter::QuietUntil() const {
    if (Drains()) return IsDead() ? std::numeric_limits<double>::infinity() : DrainNotDueBefore(CurrentBattleEnterTime);
    return LocationType == eUnitLocationType::Factory ? std::numeric_limits<double>::infinity() : 0;
}

void UnitCharacter::OnAnimationEnter() {
    // With the lock on, ChooseAction is skipped as well, so an attack keeps the action chosen
    // before.
    if (IsLockStateAnimation()) return;
    switch (CurrentStateID().As<UnitStateID>()) {
        case UnitStateID::Move: SetAnimation(MoveAnimation, true); break;
        // OnAttackEnter relies on this having run: it reads the chosen action and hooks into the
        // clip started here.
        case UnitStateID::Attack: ChooseAction(); break;
        case UnitStateID::Hit: SetAnimation(HitAnimation, false); break;
        case UnitStateID::Equip: SetAnimation(EquipAnimation, false); break;
        case UnitStateID::Die: SetAnimation(DieAnimation, false); break;
        default: SetAnimation(IdleAnimation, true); break;
    }
}

void UnitCharacter::OnMoveUpdate() {
    // Cleared first, so that a true left by an earlier walk does not last through the frame in
    // which this one begins.
    wasAtTarget = false;
    // In the frame that enters the state no time has passed, so the hero neither steps nor arrives
    // yet.
    if (!HasStateLasted(0)) return;
    wasAtTarget = IsAtTarget();
    if (wasAtTarget) {
        NextState();
    } else {
        OnMove();
    }
}

// One round of an endless loop: attack, rest, and the end of the rest calls this again. Death
// breaks it here, since a dead hero queues nothing more.
void UnitCharacter::OnNormalAI() {
    if (IsDead()) return;
    SetState(UnitStateID::Attack);
    QueueRest();
}

void UnitCharacter::QueueRest() {
    AddAnimation(IdleAnimation, true);
    AddState(UnitStateID::Idle, Ability().atkSpeed)->OnComplete([this](AIController&) { OnNormalAI(); });
}

void UnitCharacter::ChooseAction() {
    if (!CharacterData || !CharacterData->itemWepone) return;
    const ItemData& weapon = *CharacterData->itemWepone;
    // The weapon's key must have a row in the item table; the result is used without a check.
    TableItemActionData = DataManager::GetTableItemActionData(DataManager::GetTableItemData(weapon.Key)->actionKey);
    // The order sets the rank: the weapon's own action is the fallback, Legend replaces it, and
    // when both rolls succeed SuperLegend wins because it comes last.
    for (const eGradeType grade : {eGradeType::Legend, eGradeType::SuperLegend}) {
        if (const auto* action = RollOptionAction(weapon, grade)) TableItemActionData = action;
    }
    if (TableItemActionData) SetAnimation(TableItemActionData->animationName, false);
}

void UnitCharacter::OnAttackEnter() {
    if (!TableItemActionData) return;
    if (!TableItemActionData->preEffectKey.empty()) {
        Run(PlayPreEffect(TableItemActionData->preEffectKey, TableItemActionData->preEffectDelay));
    }
    if (TrackEntry* entry = GetCurrentAnimationEntry()) {
        // Cleared so that the entry holds a single handler. Each event in the clip then makes one
        // shot, and a clip with two events shoots twice.
        entry->Event.Clear();
        entry->Event.Add([this](const ClipEvent&) { CallAttackEvent(); });
    }
}

void UnitCharacter::OnAttackUpdate() {
    // With no monster on the field the hero stays in Attack, even past its clip's end, until one
    // appears. In the colosseum, or without a valid game state, it does not wait.
    const bool awaitsMonster =
        !UnitManager::Instance()->IsMonster() && GameStateManager::IsValid() && !BattleContext::IsColosseum();
    if (!awaitsMonster) NextStateAfterAnimation();
}

// An empty result means that there is nothing to aim at; PlayPreEffect then shows no effect and
// CallAttackEvent sends no hit.
std::optional<Vec2> UnitCharacter::AimPoint() const {
    const UnitManager* units = UnitManager::Instance();
    if (!IsPvP()) return units->MonsterHeadPosition();
    const UnitCharacter* opponent = units->GetPvPCharacter(TEAM == PVP_TEAM::MINE ? PVP_TEAM::ENEMY : PVP_TEAM::MINE);
    if (!opponent) return std::nullopt;
    return opponent->Position() + kOpponentAimOffset;
}

// The name is taken by value because it is read after the wait, when a reference might no longer
// hold.
Routine UnitCharacter::PlayPreEffect(std::string effectName, float delay) {
    co_await Seconds(delay);
    // Aimed after the delay, so the effect goes to where the target is by then, and not at all if
    // the hero has died meanwhile.
    const std::optional<Vec2> target = AimPoint();
    if (IsDead() || !target) co_return;
    if (auto* effect = SpawnManager::EffectPool()->Spawn<BaseEffect>(effectName)) {
        effect->SetTargetPosition(*target);
        effect->Play([node = effect->GetNode()] { SpawnManager::EffectPool()->Despawn(node); });
    }
}

// The bone is searched by name only when the skeleton's data differs from last time, as it may
// after a new life gave the hero another skeleton. A bone that was not found is remembered as null
// too, and not sought again at every shot.
const Bone* UnitCharacter::ShotBone() {
    if (const SkeletonData* rig = SkeletonAnimation->Data(); rig != shotRig) {
        shotRig = rig;
        shotBone = SkeletonAnimation->FindBone(DataManager::GetDefineName(TableKeys::Define_SKELETON_BONE_SHOT_NAME));
    }
    return shotBone;
}

void UnitCharacter::CallAttackEvent() {
    // Never null here, as OnAttackEnter attaches the handler only when there is an action.
    const ::TableItemActionData& action = *TableItemActionData;
    if (const std::optional<Vec2> target = AimPoint()) {
        const Bone* bone = ShotBone();
        // Takes the ability at the moment of the shot, so abnormal states that began during the
        // swing count.
        const AffectData attack(action.affectKey, action.Key, Ability(),
                                ItemDataExtensions::GetElemental(*CharacterData->itemWepone), action.abnormalKey);
        AffectManager::Instance()->OnAffect(attack, this, *target,
                                            bone ? SkeletonAnimation->BonePosition(*bone) : Vec2{});
    }
    // Stands outside the check for a target, so an attack that has nothing to hit is still heard.
    SoundManager::OnPlay(action.soundKey, attackSound, [this] {
        if (!GameStateManager::IsValid()) return true;
        return IsPvP() ? BattleContext::IsColosseum() : BattleContext::IsWorldAudible();
    });
    // Belongs to the clip event and not to the attack, so a clip with two events gets here twice.
    if (CharacterData->helmetSkill && CharacterData->classType == eClassType::Dagger) DramaticDaggerGoldEffect();
}
