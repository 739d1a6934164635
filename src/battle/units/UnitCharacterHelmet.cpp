// The one-shot skills that a helmet of the top grade may arm.
#include "battle/BattleContext.h"
#include "battle/CoinBurst.h"
#include "battle/units/UnitCharacter.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemOptionData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/SoundManager.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"

namespace {

constexpr int kFewestIcons = 2;
constexpr int kMostIcons = 3;
constexpr float kIconCurve = 1.5f;

// Raids and boss challenges have their own mana, which any helmet fills by the same amount.
void RecoverMana(float worldMana) {
    // Adds the defined recovery and keeps the result between 0 and the defined maximum, so what
    // would go beyond a full bar is lost.
    const auto refill = [](float& mana) {
        mana = std::clamp<float>(mana + DataManager::GetDefineInt(TableKeys::Define_MANA_RECOVERY), 0,
                                 DataManager::GetDefineInt(TableKeys::Define_MANA_MAX));
    };
    GameData& game = DataManager::GameData();
    switch (game.GetCurrentBattleState()) {
        case eGameState::BossChallenge: refill(game.CurrentBossChallengeMP); break;
        case eGameState::Raid: refill(game.CurrentRaidMP); break;
        // The one branch that uses the helmet's own amount.
        default: GameData_User_Extensions::AddMP(game.userData, SaturateCast<int>(worldMana)); break;
    }
    // Sent once the mana has changed, so a listener that reads it finds the new amount.
    EventManager::Instance()->OnEventBattle(eMessage::OnEnterWorldSkill);
}

Node* SetCoinEffectTarget(eCoinType coinType) {
    return coinType == eCoinType::MP ? BattleContext::ManaCounter() : BattleContext::GoldCounter();
}

void PayStolenGold(float goldRate) {
    BattleContext::PayGold(goldRate * GameData_User_Extensions::GetCurrentStageMonsterGold(DataManager::UserData()));
    SoundManager::OnPlay(TableKeys::Sound_SFXReward1, BattleContext::IsWorldAudible);
}

}  // namespace

// The answer steers the caller: OnDamage drops the hit when it is told of a shield, and
// OnDieUpdate chooses between a new life and the Dead state. None means that nothing is armed for
// this timing, or that the option carries no number.
eItemOptionEffectValueType UnitCharacter::OnHelmetSkill(eItemOptionTimingType timing) {
    using enum eItemOptionEffectValueType;
    // Held in a local because the handlers below set the hero's helmetSkill to null, while the
    // kind is still read through it for the answer.
    const auto skill = CharacterData ? CharacterData->helmetSkill : nullptr;
    if (!skill || GameData_ItemOption_Extensions::GetTimingType(*skill) != timing) return None;
    const ItemOptionNumberValueData* number = skill->GetFirstNumberValueData();
    if (!number) return None;
    // In the colosseum the kind is answered without firing the skill or disarming it.
    if (IsPvP()) return number->valueType;

    switch (number->valueType) {
        case HelmetSkillShield: OnHelmetSkillShield(number->value); break;
        case HelmetSkillSteal: OnHelmetSkillSteal(number->value); break;
        case HelmetSkillRebirthSuper: OnHelmetSkillRebirthSuper(); break;
        case HelmetSkillRebirthGiant: OnHelmetSkillRebirthGiant(number->value); break;
        case HelmetSkillRebirthMPRecovery: OnHelmetSkillRebirthMPRecovery(number->value); break;
        default: break;
    }
    return number->valueType;
}

// The hits are counted on the hero: the option belongs to the player's helmet, which every hero of the line shares.
void UnitCharacter::OnHelmetSkillShield(float charges) {
    // Counts first and compares after: with 3 charges, hits one and two leave the skill armed and
    // the third disarms it. That third hit is still blocked, since OnHelmetSkill answers the kind
    // all the same.
    if (static_cast<float>(++hitsShielded) >= charges) DisarmHelmetSkill();
}

void UnitCharacter::OnHelmetSkillSteal(float goldRate) {
    // Outside the world battle no gold is paid, yet the skill is spent.
    if (DataManager::GameData().GetCurrentBattleState() == eGameState::World) {
        DramaticCoinParticle(eCoinType::Gold, [goldRate] { PayStolenGold(goldRate); });
    }
    DisarmHelmetSkill();
}

void UnitCharacter::OnHelmetSkillRebirthSuper() {
    CharacterData->courageType = eCharacterCourageType::Super;
    DramaticSuperHeroEffect();
    OnRebirthAI();
}

void UnitCharacter::OnHelmetSkillRebirthGiant(float growth) {
    // A growth of 0.5 turns 100 maxHP into 150 and 20 atk into 30. This must come before
    // OnRebirthAI, which fills hp from maxHP.
    AbilityData& ability = CharacterData->ability;
    ability.maxHP = (1 + growth) * ability.maxHP;
    ability.atk = (1 + growth) * ability.atk;
    SetLocalScale(Vec2(1));
    OnRebirthAI();
}

// Gives back mana, not the hero: OnDieUpdate does not count this kind as a rebirth and goes on to
// Dead. The callback therefore captures the amount alone and needs nothing of the hero.
void UnitCharacter::OnHelmetSkillRebirthMPRecovery(float mana) {
    DramaticCoinParticle(eCoinType::MP, [mana] { RecoverMana(mana); });
    DisarmHelmetSkill();
}

// Queues Rebirth, Attack and a rest, but enters none of them: the NextState in OnDieUpdate does
// that once the skill has answered.
void UnitCharacter::OnRebirthAI() {
    CharacterData->ability.hp = CharacterData->ability.maxHP;
    DisarmHelmetSkill();
    OnHPGauge();
    AddState(UnitStateID::Rebirth);
    AddState(UnitStateID::Attack);
    QueueRest();
}

// With helmetSkill null, OnHelmetSkill answers None from here on, so a reborn hero's next death is
// final.
void UnitCharacter::DisarmHelmetSkill() {
    CharacterData->helmetSkill = nullptr;
    OnStopItemOptionHelmetEffect();
}

void UnitCharacter::DramaticCoinParticle(eCoinType coinType, const std::function<void()>& onArrival) {
    const CoinBurst burst{
        .coinType = coinType, .count = Util::RandomRange(kFewestIcons, kMostIcons), .curve = kIconCurve};
    burst.Launch(Position(), SetCoinEffectTarget(coinType), onArrival);
}
