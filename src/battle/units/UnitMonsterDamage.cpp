// What hits and abnormal states do to a monster.
#include <typeinfo>

#include "battle/BattleContext.h"
#include "battle/affects/Attacks.h"
#include "battle/units/UnitMonster.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/AnimationTrack.h"
#include "flow/states/GameStateManager.h"
#include "modes/bosschallenge/UIStageStateBossChallenge.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

namespace {

constexpr float kCriticalFactor = 2;

float SkinFactor(eElemental monsterElement) {
    const GameData& game = DataManager::GameData();
    switch (monsterElement) {
        case eElemental::Poision: return game.GetSkinEffectValue(eSkinSetEffectType::AllPosionATK);
        case eElemental::Cold: return game.GetSkinEffectValue(eSkinSetEffectType::AllColdATK);
        case eElemental::Fire: return game.GetSkinEffectValue(eSkinSetEffectType::AllFireATK);
        case eElemental::Normal: break;
    }
    return 1;
}

}  // namespace

void UnitMonster::OnDamage(const AffectData& affectData) {
    if (!MonsterData || IsDead()) return;
    OnAbnormal(affectData.abnormalKey);

    const bool isCritical = Util::Math::IsProbability(affectData.ability.criPer);
    const ElementalData& element = MonsterData->elementalData;
    float factor = 1;
    if (isCritical) {
        factor = kCriticalFactor * DataManager::GameData().GetSkinEffectValue(eSkinSetEffectType::AllCriticalDamage);
    }
    factor *= element.GetElementStrongRate(affectData.elemental);
    factor *= SkinFactor(element.GetElementalType());
    if (const auto* action = DataManager::GetTableItemActionData(affectData.actionKey)) factor *= action->atkRate;
    factor *= AbnormalDamageRate;
    OnDamage(factor * affectData.ability.GetDamage(MonsterData->ability.def), affectData.elemental.Key, isCritical);
}

void UnitMonster::OnDamage(const Infinite& damage, std::string_view elementalKey, bool isCritical) {
    if (!TakeDamage(damage)) return;
    BattleContext::Screen()->OnMonsterDamageText(damage, elementalKey, isCritical);
    (isCritical ? ParticleCritical : ParticleHit)->Play();
}

void UnitMonster::OnTouchDamage(const Infinite& damage) {
    TakeDamage(damage);
}

bool UnitMonster::TakeDamage(const Infinite& damage) {
    UIBaseStageStateBattleField* screen = BattleContext::Screen();
    if (!MonsterData || IsDead() || !screen) return false;

    // A challenge's boss cannot be killed: the damage fills chests instead. Its screen's class is final, so its type
    // alone tells, without the search of a cast at every hit.
    if (typeid(*screen) == typeid(UIStageStateBossChallenge)) {
        auto* challenge = static_cast<UIStageStateBossChallenge*>(screen);
        DataManager::GameData().AddDamageBossChallenge(damage);
        challenge->OnDamage(damage);
        GameStateManager::Instance()->OnEvent(eGameState::BossChallenge, eMessage::OnBossChallengeDamage);
    } else {
        OnDamage(damage);
        screen->OnMonsterHP(Ability());
    }
    return true;
}

void UnitMonster::OnEnter_Abnormal() {
    BaseUnit::OnEnter_Abnormal();
    AbnormalDamageRate = 1;
    // The idle clip began at the speed of the last life.
    if (TrackEntry* entry = GetCurrentAnimationEntry()) entry->SetTimeScale(AnimationTimeScale);
    SendMessageAbnormal();
}

void UnitMonster::OnLeave_Abnormal() {
    BaseUnit::OnLeave_Abnormal();
    SendMessageAbnormal();
}

void UnitMonster::AddAbnormal(const AbnormalData& abnormal) {
    BaseUnit::AddAbnormal(abnormal);
    SendMessageAbnormal();
}

void UnitMonster::SubAbnormal(const AbnormalData& abnormal) {
    BaseUnit::SubAbnormal(abnormal);
    SendMessageAbnormal();
}

void UnitMonster::SendMessageAbnormal() {
    std::vector<std::string> keys;
    for (const auto& [key, abnormal] : AbnormalDic) keys.push_back(key);
    EventManager::Instance()->OnEventBattle(EventMessage::Create(eMessage::OnRenewalAbnormalMonster).SetData(&keys));
}

// Monsters have no defence to lower, so they take more damage instead.
void UnitMonster::AddAbnormalAbility(const TableAbnormalData& row) {
    if (eAbnormalValueType{row.abnormalValueType} == eAbnormalValueType::DefRate) {
        AbnormalDamageRate *= 1 + std::abs(row.effectValue);
    } else {
        BaseUnit::AddAbnormalAbility(row);
    }
}

void UnitMonster::SubAbnormalAbility(const TableAbnormalData& row) {
    switch (eAbnormalValueType{row.abnormalValueType}) {
        case eAbnormalValueType::DefRate: AbnormalDamageRate /= 1 + std::abs(row.effectValue); break;
        // Unlike a hero, a monster finishes what it is doing when it thaws.
        case eAbnormalValueType::SpeedRate: AnimationTimeScale /= 1 + row.effectValue; break;
        default: BaseUnit::SubAbnormalAbility(row); break;
    }
}

void UnitMonster::OnPlayAbnormalEffect(const TableAbnormalData& row) {
    BaseUnit::OnPlayAbnormalEffect(row);
    PlayFieldEffect(row.effectName, Position());
}
