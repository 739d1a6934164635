/*
 * Runs the skills that strengthen or heal the heroes in battle. The courage skills share one
 * coroutine: it listens for newcomers, inspires those already fighting, checks at intervals
 * whether the cast has run out, then releases whoever is in battle and unsubscribes through OnEnd.
 * The food skill keeps dropping particles at random points in the zones, and healing happens when
 * a particle completes. It therefore reaches the heroes near the point at that time, not those who
 * were there when it was picked.
 */
#include "battle/skills/SupportSkills.h"

#include "battle/affects/Attacks.h"
#include "battle/stage/BaseBattleZone.h"
#include "battle/stage/BaseStageBattle.h"
#include "battle/stage/BattleZoneSection.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/Collections.h"
#include "core/UtilRandom.h"
#include "core/scene/LayerName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "flow/ResourceManager.h"
#include "ui/framework/particles/UIParticleManager.h"

namespace {

// The time between two checks of HasRunOut, so Release can come up to half a second after the cast
// has run out.
constexpr float kCourageWatchSeconds = 0.5f;

constexpr std::array<std::string_view, 8> kFoodNames{"fr1", "fr2", "fr3", "fr4", "fr5", "fr6", "fr7", "fr8"};
constexpr float kFoodIntervalSeconds = 0.1f;
constexpr float kLastFoodSeconds = 1;
constexpr float kFoodSpeed = 0.6f;
constexpr float kFoodAcceleration = 0.5f;
constexpr float kFoodSize = 120;
constexpr float kFoodStartScale = 0.6f;
constexpr float kFoodLastScale = 0.5f;
constexpr float kFoodReach = 0.5f;

// The type is written before UpdateAbility so that the recalculation can take it into account, and
// the gauge is refreshed last, from the new figures.
void SetCourage(UnitCharacter& hero, eCharacterCourageType courage) {
    hero.CharacterData->courageType = courage;
    CharacterDataExtensions::UpdateAbility(*hero.CharacterData);
    hero.OnHPGauge();
}

}  // namespace

Routine SkillCourage::CorShot() {
    PlaySFX();
    PlayFlourish(flourish);
    // Listening starts before the pass over the heroes present, with no wait between the two, so a
    // hero cannot join unnoticed in a gap.
    UnitManager::Instance()->onEnterBattleCharacter.Add({this, &SkillCourage::Inspire});
    for (UnitCharacter* hero : UnitManager::Instance()->GetBattleCharacters()) Inspire(hero);

    while (!HasRunOut()) co_await Seconds(kCourageWatchSeconds);
    for (UnitCharacter* hero : UnitManager::Instance()->GetBattleCharacters()) Release(*hero);
    OnEnd();
}

void SkillCourage::OnEnd() {
    BaseSkill::OnEnd();
    UnitManager::Instance()->onEnterBattleCharacter.Remove({this, &SkillCourage::Inspire});
}

void SkillSuperHero::OnSuperHero(UnitCharacter* hero) const {
    // IsProbability takes a percentage, so the rate is converted first: 0.25 becomes a chance of
    // 25.
    if (!hero || !Util::Math::IsProbability(Util::GetRateToPercent(EffectRate1()))) return;
    SetCourage(*hero, eCharacterCourageType::Super);
    // A unit walks at its own stored speed, so a changed ability does not reach its movement until
    // SetSpeed is called.
    hero->SetSpeed(hero->Ability().moveSpeed);
    hero->DramaticSuperHeroEffect();
}

void SkillInvincible::OnInvincibleHero(UnitCharacter* hero) {
    if (!hero) return;
    SetCourage(*hero, eCharacterCourageType::Invincible);
    hero->DramaticInvincibleHeroEffect();
}

void SkillInvincible::OnStopInvincibleHero(UnitCharacter& hero) {
    // A hero whose courage has changed to another type since it was inspired keeps that type.
    if (hero.CharacterData->courageType != eCharacterCourageType::Invincible) return;
    hero.CharacterData->courageType = eCharacterCourageType::Normal;
    hero.StopMarkEffect();
}

Routine SkillFoodHP::CorShot() {
    const Ref<BaseStageBattle> field = CurrentBattlefield();
    PlaySFX();

    while (field && !HasRunOut()) {
        // The point is fixed before the wait and copied into the callback, so the food is shown
        // and the healing done at the same place.
        const Vec2 point = field->GetBattleZone()->GetRandomZoneSection()->GetRandomPosition();
        co_await Seconds(kFoodIntervalSeconds);
        // The battlefield can go away during a wait, so it is tested again before its nodes are
        // used.
        if (!field) co_return;
        const Sprite* food = ResourceManager::GetSprite(ArrayExtensions::Random(kFoodNames));
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), food, point, 1,
                                                  eUIParticleDirection::Down, false)
            ->SetParent(field->OffsetField)
            ->SetStartRandomViewPortSize({})
            ->SetStartSpriteSize(Vec2(kFoodSize))
            ->SetSpeed(kFoodSpeed)
            ->SetStartScale(kFoodStartScale)
            ->SetLastScale(kFoodLastScale)
            ->SetAcceleration(kFoodAcceleration)
            ->SetComplete([this, point] { Feed(point); })
            ->OnBuild();
    }
    // Gives the last pieces time to land while the cast is still running, since their callbacks
    // call Feed on this skill.
    co_await Seconds(kLastFoodSeconds);
}

void SkillFoodHP::Feed(Vec2 point) const {
    // One piece can heal several heroes: everyone whose collider touches the circle of radius 0.5
    // is handled in turn.
    for (const Collider* collider : Physics::OverlapCircle(point, kFoodReach, LayerName::Character)) {
        auto* hero = collider->GetNode()->GetComponent<UnitCharacter>();
        if (!hero) continue;
        hero->DramaticHealthEffect();
        if (hero->IsDead() || !hero->CharacterData) continue;

        AbilityData& ability = hero->CharacterData->ability;
        // The heal is a share of maximum health and is not capped: at a rate of 0.1, a hero with
        // 195 of 200 goes to 215.
        ability.hp += EffectRate1() * ability.maxHP;
        hero->OnHPGauge();
    }
}
