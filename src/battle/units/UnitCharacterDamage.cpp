// What a hit does to a hero, and how it dies.
#include <algorithm>
#include <limits>

#include "battle/BattleContext.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/pvp/PvPData.h"
#include "debug/BalanceTest.h"
#include "engine/base/Random.h"
#include "flow/SoundManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/match/UIStageStateColosseum.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"

namespace {

constexpr float kCriticalFactor = 2;
constexpr std::string_view kDodgeOptionKey = "203000010";
constexpr float kJumpPixelsPerForce = 60;
constexpr float kLongestDeathSeconds = 1;

// Hits on any heroes flash white and red in turn.
struct FlashTurn {
    bool isRed = true;
};

bool WearsHelmet(const CharacterData& hero, eGradeType leastGrade) {
    return hero.itemHelmet && hero.itemHelmet->gradeLevel >= static_cast<int>(leastGrade);
}

float SkinFactor(eElemental element) {
    if (!GameStateManager::IsValid() || BattleContext::IsColosseum()) return 1;
    const GameData& game = DataManager::GameData();
    switch (element) {
        case eElemental::Poision: return game.GetSkinEffectValue(eSkinSetEffectType::AllPosionDamage);
        case eElemental::Cold: return game.GetSkinEffectValue(eSkinSetEffectType::AllColdDamage);
        case eElemental::Fire: return game.GetSkinEffectValue(eSkinSetEffectType::AllFireDamage);
        case eElemental::Normal: break;
    }
    return 1;
}

float ActionFactor(std::string_view actionKey) {
    if (const auto* action = DataManager::GetTableMonsterActionData(actionKey)) return action->atkRate;
    if (const auto* action = DataManager::GetTableItemActionData(actionKey)) return action->atkRate;
    return 1;
}

// Negative when it protects.
float HelmetDamageRate(const CharacterData& hero) {
    if (!WearsHelmet(hero, eGradeType::Legend)) return 0;
    const auto* number =
        ItemDataExtensions::GetItemOptionValueData<ItemOptionPassiveSkillData, ItemOptionNumberValueData>(
            *hero.itemHelmet, eGradeType::Legend);
    return number && number->valueType == eItemOptionEffectValueType::DamageRate ? number->value : 0;
}

float OpponentMissRate() {
    const UserData& user = DataManager::UserData();
    const int grade = PvPGradeDataExtensions::GetPvPRatingGrade(user) + PvPGradeDataExtensions::GetPvPGrade(user);
    const auto* row = DataManager::GetTablePvPRatingData(std::max(grade, 1));
    return (row ? row : DataManager::GetLastTablePvPRatingData())->missRate;
}

// The screen that writes over heroes: the colosseum's during a match, otherwise a battle's while it is shown.
UIBaseStageState* DamageTextScreen() {
    const GameStateManager* states = GameStateManager::Instance();
    if (auto* colosseum = states->GetBattleUIStage<UIStageStateColosseum>()) return colosseum;
    return dynamic_cast<UIBaseStageStateBattleField*>(states->CurrentUIStageState());
}

void ShowDamageText(const std::string& guid, const Infinite& damage, const AffectData& attack, bool isCritical,
                    bool isMiss) {
    if (GameStateManager::IsValid()) {
        if (UIBaseStageState* screen = DamageTextScreen()) {
            screen->OnHeroDamageText(guid, damage, attack.elemental.Key, isCritical, isMiss);
        }
    } else if (BalanceTest::IsValid()) {
        BalanceTest::Instance()->OnDamageTextEffect(guid, damage, attack.elemental.Key, isCritical, isMiss);
    }
}

bool IsMatchHalted() {
    const auto* colosseum =
        GameStateManager::IsValid() ? GameStateManager::Instance()->GetUIStage<UIStageStateColosseum>() : nullptr;
    return colosseum && !colosseum->BBattle();
}

}  // namespace

void UnitCharacter::OnDamage(const AffectData& affectData) {
    if (!CharacterData || IsDead() || CharacterData->courageType == eCharacterCourageType::Invincible) return;
    if (OnHelmetSkill(eItemOptionTimingType::Damage) == eItemOptionEffectValueType::HelmetSkillShield) return;

    OnAbnormal(affectData.abnormalKey);
    const float bonus = IsPvP() ? DataManager::GetDefineValue(TableKeys::Define_PVP_CRIPERBONUS) : 0;
    const bool isCritical = Util::Math::IsProbability(affectData.ability.criPer + bonus);
    const Infinite damage = GetDamageTaken(affectData, isCritical);
    SetJump(0);
    if (RollMiss()) {
        SoundManager::OnPlay(TableKeys::Sound_SFXPvPHero4);
        ShowDamageText(Guid(), damage, affectData, isCritical, true);
        return;
    }

    const bool isDaydreaming =
        CharacterData->courageType == eCharacterCourageType::Stupid && CurrentStateID() == UnitStateID::Idle;
    if (!isDaydreaming) OnKnockBack(affectData.actionKey);
    if (IsPvP()) {
        if (IsMatchHalted()) return;
        ShowDamageText(Guid(), damage, affectData, isCritical, false);
        SoundManager::OnPlay(isCritical ? TableKeys::Sound_SFXPvPHero2 : TableKeys::Sound_SFXPvPHero1);
        if (isCritical) OnPvPKnockBack(affectData.actionKey);
    }
    OnDamage(damage);
    Run(CorDamageEffect(Engine::Current().Service<FlashTurn>().isRed));
    OnHPGauge();
}

Infinite UnitCharacter::GetDamageTaken(const AffectData& affectData, bool isCritical) const {
    const auto& helmet = CharacterData->itemHelmet;
    const ElementalData element =
        helmet ? ElementalData(ItemDataExtensions::GetElemental(*helmet)) : ElementalData::Normal();
    const float factor = (isCritical ? kCriticalFactor : 1) * affectData.elemental.GetElementalRate(element) *
                         SkinFactor(affectData.elemental.GetElementalType()) * ActionFactor(affectData.actionKey);
    return factor * (1 + HelmetDamageRate(*CharacterData)) * affectData.ability.GetDamage(CharacterData->ability.def);
}

bool UnitCharacter::RollMiss() const {
    if (IsPvP() && WearsHelmet(*CharacterData, eGradeType::SuperLegend)) {
        const auto* dodge = DataManager::GetTableItemOptionData(kDodgeOptionKey);
        if (dodge && dodge->actionRateMin > Random::Value()) return true;
    }
    return Util::Math::IsProbability01(
        TEAM == PVP_TEAM::ENEMY ? OpponentMissRate()
                                : DataManager::GameData().GetRelicEffectValue(eRelicEffectType::HeroEvasionIncrease));
}

void UnitCharacter::OnKnockBack(std::string_view actionKey) {
    if (const auto* action = DataManager::GetTableMonsterActionData(actionKey)) {
        Push(action->atkEffPushForce, action->atkEffFloatForce, action->atkEffDuration);
    }
}

void UnitCharacter::OnPvPKnockBack(std::string_view actionKey) {
    const auto* action = DataManager::GetTableItemActionData(actionKey);
    if (action && Push(action->atkEffPushForce, action->atkEffFloatForce, action->atkEffDuration)) PlayHitReaction();
}

bool UnitCharacter::Push(float pushForce, float floatForce, float seconds) {
    if (pushForce <= 0 && floatForce <= 0) {
        // An earlier push would carry the hero off the spot that ends its Hit state, which then never ended.
        StopEasedMove();
        SetTargetPosition(Position());
        return false;
    }
    const float strength = 1 + Random::Range(0.0f, DataManager::GetDefineValue(TableKeys::Define_ATKEFFECT_RNDRANGE));
    SetTargetPosition(Position() - Vec2(strength * pushForce * DirectionScaleX(), 0));
    SetMoveEasing(floatForce > 0 ? Ease::Linear : Ease::OutCubic, strength * seconds);
    SetJump(strength * floatForce * kJumpPixelsPerForce);
    return true;
}

void UnitCharacter::OnHitUpdate() {
    if (IsAnimationOver() && IsAtTarget()) NextState();
    OnMove();
}

void UnitCharacter::OnDieEnter() {
    StopMarkEffect();
    OnStopItemOptionHelmetEffect();
}

// An attack and an equip wait for their clip's end (an attack then, without a monster, for one to come), a death for
// its clip's end or its longest time: before then their updates do nothing. A rest with nothing to follow it (a hero
// equipped on its line) does nothing until the machine changes, and neither does a hero standing at its place on a
// line once its arrival is told: nothing moves it there but its line, which gives it a new place
// (SetTargetPosition) or a new state.
double UnitCharacter::StateQuietUntil() const {
    const FSMState* state = FSM().CurrentRegisteredState();
    if (!state) return 0;
    // The clip is read only for these states: a walking hero's skeleton is not touched.
    const auto clipEnds = [&] { return Util::NotPassedBefore(state->EnterTime(), GetCurrentAnimationDuration()); };
    switch (state->ID().As<UnitStateID>()) {
        case UnitStateID::Attack:
        case UnitStateID::Equip: return clipEnds();
        case UnitStateID::Die:
            return std::min(clipEnds(), Util::NotPassedBefore(state->EnterTime(), kLongestDeathSeconds));
        case UnitStateID::Idle: return FSM().HasNextState() ? 0 : std::numeric_limits<double>::infinity();
        case UnitStateID::Move: {
            // Asked after the step, which found where the hero stands; a walking hero's arrival still to be told lies
            // apart from what a step reads.
            const bool isStanding = wasAtTarget && LocationType == eUnitLocationType::Factory && !FSM().HasNextState();
            return isStanding ? std::numeric_limits<double>::infinity() : 0;
        }
        default: return 0;
    }
}

void UnitCharacter::OnDieUpdate() {
    if (!IsAnimationOver() && !HasStateLasted(kLongestDeathSeconds)) return;
    const eItemOptionEffectValueType skill = OnHelmetSkill(eItemOptionTimingType::Die);
    const bool isReborn = !IsPvP() && (skill == eItemOptionEffectValueType::HelmetSkillRebirthSuper ||
                                       skill == eItemOptionEffectValueType::HelmetSkillRebirthGiant);
    if (isReborn) {
        NextState();
    } else {
        SetState(UnitStateID::Dead);
    }
}

void UnitCharacter::OnDeadEnter() {
    OnLeave();
    OnDeadGhostEffect();
    SpawnManager::UnitPool()->Despawn(GetNode());
    UnitManager::Instance()->RemoveCharacter(this);
    DataManager::GameData().RemoveCharacterData(*CharacterData);
    CharacterData = nullptr;
}
