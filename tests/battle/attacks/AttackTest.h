// A battlefield on which nobody fights unless a test says so.
#pragma once

#include "battle/affects/AffectManager.h"
#include "battle/affects/BaseAffect.h"
#include "battle/bullets/BaseBullet.h"
#include "battle/stage/BattleZoneSection.h"
#include "battle/world/WorldBattleTest.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"

// Tests place heroes with StandHero, hand single attacks straight to the AffectManager with
// HeroFires or MonsterFires, and let them play out with RunUntilQuiet before they check the
// result.
class AttackTest : public WorldBattleTest {
protected:
    static constexpr int kHeroHp = 100'000;
    static constexpr eBattleZoneDirectionType kLeft = eBattleZoneDirectionType::Left;
    static constexpr eBattleZoneDirectionType kRight = eBattleZoneDirectionType::Right;

    static AffectManager& Attacks() { return *AffectManager::Instance(); }
    // Both lists count, since a bullet may still be flying when no affect is left, and the other
    // way round.
    static bool IsQuiet() { return Attacks().affectList.empty() && Attacks().bulletList.empty(); }
    // Check the result: false means that something was still active when the limit was reached.
    bool RunUntilQuiet() { return Game().RunUntil(IsQuiet, 6); }

    // An idle hero on a floor, `x` pixels from the middle of the field. It neither drains nor defends itself.
    static UnitCharacter* StandHero(eBattleZoneDirectionType side, int floor, float x,
                                    eClassType classType = eClassType::Sword) {
        UnitCharacter* hero = MakeHero(classType);
        hero->CharacterData->courageType = eCharacterCourageType::Normal;
        hero->OnEnterBattle(side);
        hero->SetUnitDirection(side == kLeft ? eUnitDirectionType::Left : eUnitDirectionType::Right);
        Node* section = Field().GetBattleZone(side)->FindZoneSectionWithFloor(floor)->GetNode();
        // The offset is mirrored for the left side: an x of 50 becomes -50 there and stays 50 on
        // the right.
        TransformExtensions::IdentityLocal(hero->GetNode(), section, {side == kLeft ? -x : x, 0}, 0, Vec2(0.58f));
        // Has to follow the placement, because it fixes the hero at the position just reached.
        hero->SetFixedPosition(hero->Position());
        hero->SetLockHit(true);
        SetHp(hero, kHeroHp);
        hero->CharacterData->ability.lifeTime = 0;
        hero->CharacterData->ability.def = 0;
        return hero;
    }

    static AffectData Attack(std::string_view affectKey, int atk = 100) {
        AffectData attack = Blow(atk);
        attack.affectKey = affectKey;
        return attack;
    }

    static void HeroFires(UnitCharacter* hero, std::string_view affectKey) {
        // Aims at the monster's head as it is at the moment of the call.
        Attacks().OnAffect(Attack(affectKey), hero, Units().MonsterHeadPosition(), {60, 100});
    }

    static void MonsterFires(std::string_view affectKey, eMonsterAttackType aim) {
        // The call below names no target, so the aim is set on the monster's data first. It stays
        // set for later attacks of the same monster.
        Monster()->MonsterData->monsterAttackType = aim;
        Attacks().OnAffect(Attack(affectKey), Monster(), {});
    }
};
