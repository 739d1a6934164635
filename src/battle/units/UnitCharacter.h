// A hero. It is made and equipped on a factory line, then fights from a seat on the battlefield until hits, or the
// steady drain of its life time, wear it out. In the colosseum it fights another hero instead.
#pragma once

#include "battle/stage/eBattleZoneDirectionType.h"
#include "battle/units/BaseUnit.h"
#include "data/enums/HeroEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/state/unit/CharacterData.h"
#include "flow/SoundManager.h"

class CharacterItemAttacher;
class Image;
struct Bone;
struct SkeletonData;
class ParticleSystem;
enum class eCoinType;
struct TableCharacterDataEx;
struct TableItemActionData;

class UnitCharacter final : public BaseUnit {
    // Read in every frame with the team below, which comes first of the public fields: when the hero joined the
    // battle, and then when its life last drained.
    double CurrentBattleEnterTime = 0;
    // Whether the last step of its walk found it at its target (see StateQuietUntil).
    bool wasAtTarget = false;

public:
    using BaseUnit::OnDamage;
    using BaseUnit::OnEnter;

    ::UnitData* UnitData() const override { return CharacterData.get(); }
    std::string NameKey() const override;
    bool CanHit() const override;

    // Takes a CharacterData, dresses as its class and joins the registry.
    void OnEnter(std::shared_ptr<::UnitData> unitData) override;
    void OnEnterFactory();
    void OnEnterBattle(eBattleZoneDirectionType type);
    void OnEnterPvP(eBattleZoneDirectionType type);
    void OnLeave() override;

    // Attacks, rests for the weapon's interval, and so on until the hero dies.
    void OnNormalAI();

    void ShowHUD(bool isShown);
    void OnHPGauge();

    // Shows the items of the record on the skeleton.
    void OnEquipItem();
    void OnEquipItemLeft();
    void OnEquipItemRight();

    void OnDamage(const AffectData& affectData) override;
    // What the colosseum deals when a round runs out of time.
    void OnPvPTimeOverDamage(const Infinite& damage) { LoseHitPoints(damage); }
    // Fires the armed helmet skill if this is its moment, and answers its kind; otherwise None.
    eItemOptionEffectValueType OnHelmetSkill(eItemOptionTimingType timing);

    // --- The marks around the hero ---

    void DramaticItemOptionHelmetEffect();
    void OnStopItemOptionHelmetEffect();
    void DramaticSuperHeroEffect();
    void DramaticStupidHeroEffect();
    void DramaticInvincibleHeroEffect();
    void DramaticHealthEffect();
    void StopMarkEffect();

    // Read in every frame, beside the unit's own fields.
    PVP_TEAM TEAM = PVP_TEAM::NONE;
    // Null between two lives.
    std::shared_ptr<::CharacterData> CharacterData;
    const TableCharacterDataEx* TableUnitData = nullptr;
    // The action of the current attack.
    const ::TableItemActionData* TableItemActionData = nullptr;
    Ref<CharacterItemAttacher> ItemAttacher;
    eBattleZoneDirectionType ZoneDirectionType = eBattleZoneDirectionType::Left;

private:
    void Bind(Binder& bind) override;
    void OnDisable() override { StopMarkEffect(); }
    void InitializeAnimation() override;
    bool IsPvP() const { return TEAM != PVP_TEAM::NONE; }
    void JoinBattle(eBattleZoneDirectionType type);

    bool Drains() const;
    void OnAnyStateUpdate() override;
    double QuietUntil() const override;
    double StateQuietUntil() const override;
    void OnAnimationEnter() override;
    void OnIdleUpdate() override { NextStateAfterMoment(); }
    void OnMoveUpdate() override;
    void OnEquipUpdate() override { NextStateAfterAnimation(); }
    void OnAttackEnter() override;
    void OnAttackUpdate() override;
    void OnHitEnter() override { OnJump(); }
    void OnHitUpdate() override;
    void OnHitLeave() override { HeadHome(); }
    void OnRebirthUpdate() override { NextState(); }
    void OnDieEnter() override;
    void OnDieUpdate() override;
    void OnDeadEnter() override;

    void ChooseAction();
    void QueueRest();
    std::optional<Vec2> AimPoint() const;
    Routine PlayPreEffect(std::string effectName, float delay);
    void CallAttackEvent();
    // Looked up by name once for each rig the hero wears, not at every shot.
    const Bone* ShotBone();

    Infinite GetDamageTaken(const AffectData& affectData, bool isCritical) const;
    bool RollMiss() const;
    void OnKnockBack(std::string_view actionKey);
    void OnPvPKnockBack(std::string_view actionKey);
    // False when there is no force at all.
    bool Push(float pushForce, float floatForce, float seconds);

    void OnHelmetSkillShield(float charges);
    void OnHelmetSkillSteal(float goldRate);
    void OnHelmetSkillRebirthSuper();
    void OnHelmetSkillRebirthGiant(float growth);
    void OnHelmetSkillRebirthMPRecovery(float mana);
    void OnRebirthAI();
    void DisarmHelmetSkill();
    void DramaticCoinParticle(eCoinType coinType, const std::function<void()>& onArrival);

    void OnPlayAbnormalEffect(const TableAbnormalData& row) override;
    void OnStopAbnormalEffect(const TableAbnormalData& row) override;
    void HideHelmetMark();
    void DramaticDaggerGoldEffect();
    void OnDeadGhostEffect();

    Ref<Image> SpriteItemOptionHelmetEffect;
    Ref<Node> SpriteSuperHeroEffect;
    Ref<Node> SpriteStupidEffect;
    Ref<Node> SpriteInvincibleEffect;
    Ref<Node> SpriteFrostEffect;
    Ref<ParticleSystem> ParticleHealthEffect;
    Ref<Node> GoHUD;
    Ref<Node> TransHPBar;

    int hitsShielded = 0;
    const SkeletonData* shotRig = nullptr;
    const Bone* shotBone = nullptr;
    SoundManager::Kept attackSound;
};
