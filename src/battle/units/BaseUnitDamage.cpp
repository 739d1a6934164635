// Hit points, abnormal states and their tint.
#include "battle/units/BaseUnit.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/unit/UnitData.h"
#include "engine/base/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace {
// An abnormal state may outlast its duration by up to about this long, since its end is noticed
// only at a poll.
constexpr float kExpiryPollSeconds = 0.1f;
constexpr float kDrainSeconds = 1;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlashPhase = 0.6f;
constexpr Color kFlashRed{1, 0, 0, 1};
constexpr float kFadeSeconds = 0.5f;
constexpr float kPuffScale = 0.5f;
constexpr float kPuffTimeScale = 0.5f;
}  // namespace

// IsDamage is the master switch for being hurt. A blow that passes goes on to the virtual
// overload, which does nothing in this class, so each kind of unit decides what a hit costs it.
void BaseUnit::OnDamage(Node* shooter, const AffectData& affectData) {
    if (IsDamage && shooter && shooter->GetComponent<BaseUnit>()) OnDamage(affectData);
}

void BaseUnit::OnDamage(const Infinite& damage) {
    if (IsDamage && LoseHitPoints(damage)) OnHitMotion();
}

// With 10 hit points a damage of 8 leaves 2, since 10 > 9, but a damage of 9 kills, since 10 > 10
// fails. The new value is written before Die is entered, so the state finds 0 hit points. A unit
// already dying is not put into Die a second time.
bool BaseUnit::LoseHitPoints(const Infinite& damage) {
    AbilityData ability = Ability();
    const bool survives = ability.hp > damage + 1;
    ability.hp = survives ? ability.hp - damage : Infinite();
    SetAbility(ability);
    if (!survives && !IsDead()) SetState(UnitStateID::Die);
    return survives;
}

// Takes maxHP / lifeTime a second: 100 over 20 gives 5, so a full unit dies on the 20th drain,
// when 5 > 5 fails. Unlike LoseHitPoints it keeps no margin of one. The drain that kills also
// answers true, so that the caller can redraw its bar.
bool BaseUnit::DrainLife(double& lastDrainTime) {
    // Asked every frame: the clock goes first, since it says no in all frames but one a second.
    if (!Util::IsPassTime(lastDrainTime, kDrainSeconds) || !UnitData() || IsDead()) return false;

    // Counted from now, not from the moment the drain fell due, so a long frame costs one share
    // and the missed seconds are not made up.
    lastDrainTime = Time::Now();
    AbilityData& ability = UnitData()->ability;
    const Infinite drain = ability.maxHP / ability.lifeTime;
    const bool survives = ability.hp > drain;
    ability.hp = survives ? ability.hp - drain : Infinite();
    if (!survives) SetState(UnitStateID::Die);
    return true;
}

// Must use the same interval as the check in DrainLife, or a unit resting until this moment would
// miss its drain.
double BaseUnit::DrainNotDueBefore(double lastDrainTime) {
    return Util::NotPassedBefore(lastDrainTime, kDrainSeconds);
}

// Without hit points, and so also without a record, the division is skipped; the all-zero ability
// would divide by a maxHP of 0.
float BaseUnit::HealthShare() const {
    const AbilityData ability = Ability();
    return ability.hp > 0 ? static_cast<float>(ability.hp / ability.maxHP) : 0;
}

// The shared flag is flipped before the colour is chosen, so a flag that starts false gives red
// first, then white on the next call, whichever unit makes it. It is not touched after the wait.
Routine BaseUnit::CorDamageEffect(bool& isDamageColorFlag) {
    isDamageColorFlag = !isDamageColorFlag;
    SkeletonAnimation->SetFillColor(isDamageColorFlag ? kFlashRed : Color::White());
    SkeletonAnimation->SetFillPhase(kFlashPhase);
    co_await Seconds(kFlashSeconds);
    SkeletonAnimation->SetFillColor(AbnormalColor);
    SkeletonAnimation->SetFillPhase(0);
}

void BaseUnit::OnHitMotion() {
    if (CanHit()) PlayHitReaction();
}

// The places 0 and 1 put the walk home and the rest, in that order, ahead of what was already
// queued, so the interrupted plan follows them.
void BaseUnit::PlayHitReaction() {
    PushState(UnitStateID::Hit);
    AddState(0, UnitStateID::Move);
    AddState(1, UnitStateID::Idle);
}

// Call it every frame of Die, since it counts from the entry into the current state. After 0.25 of
// the 0.5 seconds alpha is 0.5; the clamp covers the last frame, which overshoots.
void BaseUnit::FadeAway() {
    const auto seconds = static_cast<float>(Time::Now() - GetCurrentStateEnterTime());
    SkeletonAnimation->SetAlpha(Clamp01(1 - seconds / kFadeSeconds));
    if (seconds > kFadeSeconds) SetState(UnitStateID::Dead);
}

void BaseUnit::PlayDeathEffect() {
    auto* puff = SpawnManager::EffectPool()->Spawn<Skeleton>("SkeletonEffect_1");
    if (!puff) return;
    Util::TransformIdentity(Parent(), puff->GetNode(), OffsetHead->Position(), 0, Vec2(kPuffScale));
    TrackEntry* entry = puff->SetAnimation("animation", false);
    entry->SetTimeScale(kPuffTimeScale);
    // Captures the puff's node and not the unit, which may be back in its pool before the puff has
    // played out.
    entry->Complete.Add([node = puff->GetNode()] { SpawnManager::EffectPool()->Despawn(node); });
}

void BaseUnit::OnAbnormal(std::string_view abnormalKey) {
    const TableAbnormalData* row = abnormalKey.empty() ? nullptr : DataManager::GetTableAbnormalData(abnormalKey);
    if (!row) return;

    AbnormalData abnormal(abnormalKey);
    abnormal.startTime = Time::Now();
    abnormal.duration = row->duration;
    // A repeated hit only replaces the record, with its new start time. Going through AddAbnormal
    // again would be refused there, and the effect on the ability must not be applied twice.
    if (AbnormalData* active = AbnormalDic.Find(abnormalKey)) {
        *active = abnormal;
        return;
    }
    AddAbnormal(abnormal);
    // A duration of 0 or less starts no timer, so such a state stays until something else removes
    // it or the unit's life ends.
    if (row->duration > 0) Rerun(ExpireAbnormal(abnormal.Key), abnormal.Key);
}

// Reads the record at every poll, since a new hit prolongs it.
Routine BaseUnit::ExpireAbnormal(std::string key) {
    while (ActiveSelf() && AbnormalDic.Contains(key)) {
        // A copy, because SubAbnormal takes the entry out of the dictionary while it still uses
        // its argument.
        const AbnormalData abnormal = *AbnormalDic.Find(key);
        if (Util::IsPassTime(abnormal.startTime, abnormal.duration)) {
            SubAbnormal(abnormal);
            co_return;
        }
        co_await Seconds(kExpiryPollSeconds);
    }
}

// The dictionary is the guard that pairs every change with one undoing: a key already present is
// not applied again, and SubAbnormal undoes only a key that is present.
void BaseUnit::AddAbnormal(const AbnormalData& abnormal) {
    const TableAbnormalData* row = DataManager::GetTableAbnormalData(abnormal.Key);
    if (!row || AbnormalDic.Contains(abnormal.Key)) return;
    AddAbnormalAbility(*row);
    OnPlayAbnormalEffect(*row);
    AbnormalDic.Add(abnormal.Key, abnormal);
}

void BaseUnit::SubAbnormal(const AbnormalData& abnormal) {
    const TableAbnormalData* row = DataManager::GetTableAbnormalData(abnormal.Key);
    if (!row || !AbnormalDic.Contains(abnormal.Key)) return;
    SubAbnormalAbility(*row);
    OnStopAbnormalEffect(*row);
    AbnormalDic.Remove(abnormal.Key);
}

// An effectValue of 0.2 gives a rate of 1.2, one of -0.3 a rate of 0.7. HpRate changes hp but not
// maxHP, which is how HealthShare can rise above 1.
void BaseUnit::AddAbnormalAbility(const TableAbnormalData& row) {
    const float rate = 1 + row.effectValue;
    AbilityData ability = Ability();
    switch (eAbnormalValueType{row.abnormalValueType}) {
        case eAbnormalValueType::HpRate: ability.hp = rate * ability.hp; break;
        case eAbnormalValueType::DefRate: ability.def *= rate; break;
        case eAbnormalValueType::SpeedRate:
            AnimationTimeScale *= rate;
            // A state resting until its clip's end counts the clip's length anew.
            FSM().Recheck();
            break;
        case eAbnormalValueType::None: break;
    }
    SetAbility(ability);
}

void BaseUnit::SubAbnormalAbility(const TableAbnormalData& row) {
    const float rate = 1 + row.effectValue;
    AbilityData ability = Ability();
    switch (eAbnormalValueType{row.abnormalValueType}) {
        // What was lost in the meantime is scaled too: 100 at a rate of 1.2 becomes 120, a loss of
        // 30 leaves 90, and dividing gives 75.
        case eAbnormalValueType::HpRate: ability.hp = ability.hp / rate; break;
        case eAbnormalValueType::DefRate: ability.def /= rate; break;
        case eAbnormalValueType::SpeedRate:
            AnimationTimeScale /= rate;
            // The unit goes on to its next state at once. The ability was not changed, so it need
            // not be written back.
            NextState();
            return;
        case eAbnormalValueType::None: break;
    }
    SetAbility(ability);
}

void BaseUnit::OnPlayAbnormalEffect(const TableAbnormalData& row) {
    if (row.effectColorPhase <= 0) return;
    AbnormalColorEffectType = eAbnormalType{row.abnormalType};
    OnPlayColorEffect(row.effectColor, row.effectColorPhase);
}

// Only the type that tinted last may clear the tint; a state that ends after a later one has
// painted over it leaves the colour alone.
void BaseUnit::OnStopAbnormalEffect(const TableAbnormalData& row) {
    if (AbnormalColorEffectType == eAbnormalType{row.abnormalType}) OnStopColorEffect();
}

void BaseUnit::OnEnter_Abnormal() {
    // A state left over from the last life would be undone on this one, which it never touched.
    AbnormalDic.Clear();
    AnimationTimeScale = 1;
    FSM().Recheck();
    AbnormalColorEffectType = eAbnormalType::None;
    AbnormalColor = Color::White();
}

void BaseUnit::OnLeave_Abnormal() {
    // Any ExpireAbnormal still running also ends at its next poll, since its key is gone.
    AbnormalDic.Clear();
}

void BaseUnit::OnEnter_Effect() {
    SkeletonAnimation->SetFillPhase(0);
}

void BaseUnit::OnPlayColorEffect(Color color, float phase) {
    // Kept because CorDamageEffect puts this colour back after a flash.
    AbnormalColor = color;
    SkeletonAnimation->SetFillColor(color);
    SkeletonAnimation->SetFillPhase(phase);
}

void BaseUnit::OnStopColorEffect() {
    AbnormalColor = Color::White();
    SkeletonAnimation->SetFillPhase(0);
}
