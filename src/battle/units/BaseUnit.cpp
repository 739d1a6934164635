// A unit's life, its walking and its clips. What hurts it is in BaseUnitDamage.cpp.
#include "battle/units/BaseUnit.h"

#include "core/Util.h"
#include "core/scene/CameraManager.h"
#include "core/scene/UtilScene.h"
#include "data/state/unit/UnitData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"

namespace {
// Closer than this counts as having arrived, since exact equality of floating-point positions is
// unreliable.
constexpr float kArrivalDistance = 0.01f;
constexpr float kEvenOdds = 50;
constexpr float kMomentSeconds = 0.01f;

// A state's callback that runs one of the unit's hooks. The hook is part of the callback's type, so that the callback
// holds only the unit: it then fits inside the state, and each frame's update reaches the hook without a further hop
// through memory.
template <void (BaseUnit::*Hook)()>
Method::FunctionVoid Call(BaseUnit* unit) {
    return [unit] { (unit->*Hook)(); };
}
}  // namespace

void BaseUnit::Bind(Binder& bind) {
    bind.Field("SkeletonAnimation", SkeletonAnimation);
    bind.Optional("OffsetHead", OffsetHead);
}

void BaseUnit::Awake() {
    SkeletonAnimation->ClipChanged().Add({this, &BaseUnit::OnClipChanged});
}

void BaseUnit::OnDestroy() {
    // The skeleton may already be gone when the unit is destroyed, hence the test.
    if (SkeletonAnimation) SkeletonAnimation->ClipChanged().Remove({this, &BaseUnit::OnClipChanged});
}

const std::string& BaseUnit::Guid() const {
    // The result is a reference, so the empty string returned for a unit without data must outlive
    // the call.
    static const std::string kNone;
    return UnitData() ? UnitData()->Guid : kNone;
}

// Returns a copy, so changing it leaves the unit as it was. SetAbility writes a changed one back.
AbilityData BaseUnit::Ability() const {
    return UnitData() ? UnitData()->ability : AbilityData::zero();
}

void BaseUnit::SetAbility(const AbilityData& ability) {
    if (UnitData()) UnitData()->ability = ability;
}

// A unit that is escaping counts as dead too, so code that passes over the dead also passes over
// it.
bool BaseUnit::IsDead() const {
    const StateID state = CurrentStateID();
    return state == UnitStateID::Die || state == UnitStateID::Dead || state == UnitStateID::Escape;
}

void BaseUnit::OnEnter() {
    // A restart takes monsters away in mid-life, without OnLeave.
    StopEasedMove();
    FSM().ClearQueue();

    IsDamage = true;
    InitializeAnimation();
    // The states must exist before Start can enter Idle. A unit that has been used before already
    // has them, and the call then does nothing.
    MakeFSM();
    FSM().Start(UnitStateID::Idle);
    // Callers that want a unit to face left must say so after this.
    SetUnitDirection(eUnitDirectionType::Right);
    OnEnter_Abnormal();
    OnEnter_Effect();
}

void BaseUnit::OnLeave() {
    OnLeave_Abnormal();
    // The handlers are taken out before they are called, so each runs once per life and a reused
    // unit starts with none. They may ask for the GUID, as BattleZoneSection does, so the unit's
    // data must still be set here.
    std::exchange(OnCallbackDead, {})(this);

    Node* figure = SkeletonAnimation->GetNode();
    // A jump still running would go on moving the figure after its position is reset, so it is
    // stopped first.
    Tweens::Kill(figure);
    figure->SetLocalPosition({});
    SkeletonAnimation->ClearTrack();
    FSM().ResetFSMState();
}

void BaseUnit::MakeFSM() {
    FSMSystem& machine = FSM();
    // The states are built once per unit. Their callbacks hold only this pointer, so they stay
    // valid through every later life.
    if (machine.GetStatesCount() > 0) return;

    machine.AddFSMState(UnitStateID::Stand);
    machine.AddFSMState(UnitStateID::Idle,
                        {Call<&BaseUnit::OnIdleEnter>(this), Call<&BaseUnit::OnIdleUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Move,
                        {Call<&BaseUnit::OnMoveEnter>(this), Call<&BaseUnit::OnMoveUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Attack,
                        {Call<&BaseUnit::OnAttackEnter>(this), Call<&BaseUnit::OnAttackUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Hit, {Call<&BaseUnit::OnHitEnter>(this), Call<&BaseUnit::OnHitUpdate>(this),
                                           Call<&BaseUnit::OnHitLeave>(this)});
    machine.AddFSMState(UnitStateID::Equip, {{}, Call<&BaseUnit::OnEquipUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Rebirth, {{}, Call<&BaseUnit::OnRebirthUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Escape,
                        {Call<&BaseUnit::OnEscapeEnter>(this), Call<&BaseUnit::OnEscapeUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Die, {Call<&BaseUnit::OnDieEnter>(this), Call<&BaseUnit::OnDieUpdate>(this), {}});
    machine.AddFSMState(UnitStateID::Dead, {Call<&BaseUnit::OnDeadEnter>(this), {}, {}});
}

bool BaseUnit::HasStateLasted(float seconds) const {
    return Util::IsPassTime(GetCurrentStateEnterTime(), seconds);
}

void BaseUnit::NextStateAfterAnimation() {
    if (IsAnimationOver()) NextState();
}

void BaseUnit::NextStateAfterMoment() {
    if (HasStateLasted(kMomentSeconds)) NextState();
}

void BaseUnit::SetUnitDirection(eUnitDirectionType direction) {
    DirectionType = direction;
    SkeletonAnimation->SetScaleX(DirectionScaleX());
}

void BaseUnit::SetUnitRandomDirection() {
    SetUnitDirection(Util::Math::IsProbability(kEvenOdds) ? eUnitDirectionType::Left : eUnitDirectionType::Right);
}

void BaseUnit::TurnAround() {
    SetUnitDirection(DirectionType == eUnitDirectionType::Right ? eUnitDirectionType::Left : eUnitDirectionType::Right);
}

// Ends the following of a node but keeps speed and easing, so a caller may choose those before or
// after the point.
void BaseUnit::SetTargetPosition(Vec2 point) {
    TargetPosition = point;
    MoveTarget = nullptr;
    // A hero resting at its place on a line walks to the new one.
    FSM().Recheck();
}

void BaseUnit::SetFixedPosition(Vec2 point) {
    // The home is remembered apart from the target, which other moves may change. HeadHome uses it
    // to bring the unit back.
    FixedPosition = point;
    SetTargetPosition(point);
}

// With isInterval the present gap is kept: a unit at (3, 1) following a node at (5, 1) stays at
// (-2, 0) from it. Without it the unit sits on the node. SetTargetPosition, SetSpeed and
// SetMoveEasing all end the following, so they must come before this call.
void BaseUnit::SetMoveTarget(Node* moveTarget, bool isInterval) {
    MoveTarget = moveTarget;
    if (moveTarget) MoveTargetInterval = isInterval ? Position() - moveTarget->Position() : Vec2{};
}

void BaseUnit::SetSpeed(float speed) {
    currentSpeed = speed;
    easeType.reset();
    duration = 0;
    MoveTarget = nullptr;
}

void BaseUnit::SetMoveEasing(Ease ease, float seconds) {
    // OnMove starts a tween only when none is held, so an old one left here would carry on to its
    // old target.
    StopEasedMove();
    easeType = ease;
    duration = seconds;
    MoveTarget = nullptr;
}

void BaseUnit::StopEasedMove() {
    std::exchange(tweener, {}).Kill();
}

// A followed node comes first, then steady steps, then easing. At speed 2 a frame of 0.02 seconds
// moves the unit by 0.04. The eased move is started once and keeps the target it began with, even
// if TargetPosition changes later.
void BaseUnit::OnMove() {
    if (MoveTarget) {
        SetPosition(MoveTarget->Position() + MoveTargetInterval);
    } else if (!easeType) {
        SetPosition(MoveTowards(Position(), TargetPosition, Time::DeltaTime() * currentSpeed));
    } else if (!tweener) {
        tweener = Tweens::Move(GetNode(), TargetPosition, duration).SetEase(*easeType);
    }
}

void BaseUnit::OnJump() {
    if (jumpPower <= 0 && duration <= 0) return;
    // Only the figure jumps, returning to its local origin. The unit's own node stays put, so its
    // position can go on changing along the ground meanwhile.
    Tweens::LocalJump(SkeletonAnimation->GetNode(), {}, jumpPower, 1, duration).SetEase(Ease::Linear);
}

bool BaseUnit::IsAtTarget() const {
    return Distance(Position(), TargetPosition) < kArrivalDistance;
}

void BaseUnit::HeadHome() {
    SetTargetPosition(FixedPosition);
    // Besides restoring the walking speed, this drops any easing, so the way home is walked in
    // steady steps.
    SetSpeed(Ability().moveSpeed);
    SetJump(0);
}

void BaseUnit::OnSetCamera() const {
    Util::TransformIdentityLocal(GetNode(), CameraManager::Instance()->MainCamera->GetNode());
}

void BaseUnit::SetSkeleton(std::string_view name) {
    const SkeletonData* data = Skeletons::Find(name);
    if (data != SkeletonAnimation->Data()) SkeletonAnimation->SetData(data);
}

TrackEntry* BaseUnit::SetAnimation(std::string_view name, bool loop) {
    return SkeletonAnimation->SetAnimation(name, loop);
}

TrackEntry* BaseUnit::SetAnimation(const Clip* animation, bool loop) {
    return SkeletonAnimation->SetAnimation(animation, loop);
}

TrackEntry* BaseUnit::AddAnimation(std::string_view name, bool loop, float delay) {
    return SkeletonAnimation->AddAnimation(name, loop, delay);
}

TrackEntry* BaseUnit::AddAnimation(const Clip* animation, bool loop, float delay) {
    return SkeletonAnimation->AddAnimation(animation, loop, delay);
}

TrackEntry* BaseUnit::SetIdleAnimation(bool loop) {
    // A unit without an idle clip of its own falls back to the one named "idle".
    return IdleAnimation ? SetAnimation(IdleAnimation, loop) : SetAnimation("idle", loop);
}

TrackEntry* BaseUnit::GetCurrentAnimationEntry() const {
    return SkeletonAnimation->Current();
}

float BaseUnit::GetCurrentAnimationDuration() const {
    const Clip* clip = SkeletonAnimation->PlayingClip();
    // A clip of length 2 at a time scale of 2 plays for 1 second. The scale must not be zero.
    return clip ? clip->length / AnimationTimeScale : 0;
}
