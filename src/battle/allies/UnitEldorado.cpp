#include "battle/allies/UnitEldorado.h"

#include "battle/BattleContext.h"
#include "battle/units/UnitManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UnitEldorado);

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr int kCoinCount = 10;
constexpr float kCoinSize = 85;
// Small at first, or they would bury the statue.
constexpr float kCoinStartScale = 0.15f;
constexpr float kCoinLastScale = 0.7f;
constexpr float kCoinCurve = 3;
constexpr float kSlowestCoin = 0.8f;
}  // namespace

std::string UnitEldorado::NameKey() const {
    return std::string(TableKeys::Localize_MonsterEldorado);
}

bool UnitEldorado::CanHit() const {
    return CurrentStateID() != UnitStateID::Hit && CurrentStateID() != UnitStateID::Appear;
}

void UnitEldorado::InitializeAnimation() {
    IdleAnimation = SkeletonAnimation->FindAnimation("idle");
    HitAnimation = SkeletonAnimation->FindAnimation("hit");
}

void UnitEldorado::OnEnter(std::shared_ptr<::UnitData> unitData) {
    EldoradoData = std::dynamic_pointer_cast<::EldoradoData>(unitData);
    OnEnter();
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
    const Infinite chips = isCritical ? 2 : 1;
    OnDamage(chips);
    if (auto* screen = BattleContext::Screen()) {
        screen->OnMonsterDamageText(chips, elementalKey, isCritical);
        screen->OnMonsterHP(Ability());
    }
    CorCoinParticle(EldoradoData->rewardGold * chips);
}

void UnitEldorado::CorCoinParticle(const Infinite& gold) const {
    const auto pay = [gold] {
        GameData_User_Extensions::AddGold(DataManager::UserData(), gold, eAddGoldType::None);
        BattleContext::ShowGoldGained();
    };
    Node* counter = BattleContext::GoldCounter();
    if (!counter) return pay();

    for (int i = 0; i < kCoinCount; ++i) {
        const float speed = Random::Range(kSlowestCoin, 1.0f);
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Gold, counter->Position(),
                                                  OffsetHead->Position(), true)
            ->SetParent(Parent())
            ->SetBezier(true, eBezierDirection::Random, kCoinCurve)
            ->SetSpeed(speed)
            ->SetStartSpriteSize(Vec2(kCoinSize))
            ->SetStartScale(kCoinStartScale)
            ->SetLastScale(kCoinLastScale)
            ->SetFollow(counter)
            ->SetEndEvent(pay, i == 0)
            ->OnBuild();
    }
}

void UnitEldorado::OnDieUpdate() {
    const auto seconds = static_cast<float>(Time::Now() - GetCurrentStateEnterTime());
    SkeletonAnimation->SetAlpha(Clamp01(1 - seconds / kFadeSeconds));
    if (seconds > kFadeSeconds) SetState(UnitStateID::Dead);
}

void UnitEldorado::OnDeadEnter() {
    UnitManager::Instance()->OnDeadMonster(this);
    SpawnManager::UnitPool()->Despawn(GetNode());
    EldoradoData = nullptr;
}
