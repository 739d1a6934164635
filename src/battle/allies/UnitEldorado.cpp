/*
 * Runs a statue that is registered as the monster and loses life by the hit, not by the damage
 * offered. Both OnDamage overloads for attacks end in the same place: one or two points come off,
 * the screen shows them, and coins fly to the gold counter. On death it leaves the registry,
 * returns to the pool and drops its data.
 */
#include "battle/allies/UnitEldorado.h"

#include "battle/BattleContext.h"
#include "battle/units/UnitManager.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

#include "TableKeys/Localize.h"
#include "battle/CoinBurst.h"

REGISTER_COMPONENT(UnitEldorado);

namespace {
// Small at first, or they would bury the statue.
constexpr CoinBurst kChips{.count = 10, .curve = 3, .isScattered = true, .startScale = 0.15f, .lastScale = 0.7f};
}  // namespace

std::string UnitEldorado::NameKey() const {
    return std::string(TableKeys::Localize_MonsterEldorado);
}

// While the hit clip plays the statue cannot be hit again, which limits how fast gold can be
// earned.
bool UnitEldorado::CanHit() const {
    return CurrentStateID() != UnitStateID::Hit && CurrentStateID() != UnitStateID::Appear;
}

void UnitEldorado::InitializeAnimation() {
    IdleAnimation = SkeletonAnimation->FindAnimation("idle");
    HitAnimation = SkeletonAnimation->FindAnimation("hit");
}

void UnitEldorado::OnEnter(std::shared_ptr<::UnitData> unitData) {
    // UnitData() answers from this field, so it is set before the base OnEnter runs.
    EldoradoData = std::dynamic_pointer_cast<::EldoradoData>(unitData);
    OnEnter();
    // A pooled statue may have faded away in an earlier death.
    SkeletonAnimation->SetAlpha(1);
    if (auto* screen = BattleContext::Screen()) screen->OnMonsterHP(Ability());
    DataManager::GameData().StageEnterTime = static_cast<float>(Time::Now());
    UnitManager::Instance()->AddMonster(this);
}

void UnitEldorado::OnApperUpdate() {
    OnMove();
    if (IsAtTarget()) NextState();
}

void UnitEldorado::OnDamage(const AffectData& affectData) {
    if (!EldoradoData || IsDead()) return;
    OnDamage(1, affectData.elemental.Key, Util::Math::IsProbability(affectData.ability.criPer));
}

void UnitEldorado::OnDamage(const Infinite& /*damage*/, std::string_view elementalKey, bool isCritical) {
    if (!EldoradoData || IsDead()) return;
    // With a rewardGold of 50, a normal hit takes 1 point and pays 50, a critical one takes 2 and
    // pays 100.
    const Infinite chips = isCritical ? 2 : 1;
    OnDamage(chips);
    if (auto* screen = BattleContext::Screen()) {
        screen->OnMonsterDamageText(chips, elementalKey, isCritical);
        screen->OnMonsterHP(Ability());
    }
    CorCoinParticle(EldoradoData->rewardGold * chips);
}

void UnitEldorado::CorCoinParticle(const Infinite& gold) const {
    // The callback holds its own copy of the gold, so it does not depend on the caller's value.
    kChips.Launch(OffsetHead->Position(), BattleContext::GoldCounter(), [gold] { BattleContext::PayGold(gold); });
}

void UnitEldorado::OnDeadEnter() {
    UnitManager::Instance()->OnDeadMonster(this);
    SpawnManager::UnitPool()->Despawn(GetNode());
    // With the data gone, both OnDamage overloads return early.
    EldoradoData = nullptr;
}
