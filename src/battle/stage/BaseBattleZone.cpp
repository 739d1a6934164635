/*
 * Takes a hero from its arrival to its first act in battle. OnUnitEnter picks a section for its
 * attack range, gives it a home position, places it at the section's entrance and sends it
 * walking. On arrival an ordinary hero starts its normal AI, while a Stupid one, whose home is a
 * wall, turns away and, if short-ranged, keeps strolling. The counts and searches run over the
 * sections gathered in Bind.
 */
#include "battle/stage/BaseBattleZone.h"

#include "battle/stage/BattleZoneSection.h"
#include "battle/units/UnitCharacter.h"
#include "battle/world/StageStateWorld.h"
#include "battle/world/StageWorldBattle.h"
#include "core/Collections.h"
#include "core/Util.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "flow/states/GameStateManager.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(WorldBattleZone);

eBattleZoneDirectionType GetEmptierSide(const BaseBattleZone& left, const BaseBattleZone& right) {
    constexpr float kEvenOdds = 50;
    const int leftCount = left.GetExistsCount();
    const int rightCount = right.GetExistsCount();
    // With 2 heroes on the left and 3 on the right the answer is Left. Chance is consulted only
    // when the counts are equal.
    const bool isLeft = leftCount == rightCount ? Util::Math::IsProbability(kEvenOdds) : leftCount < rightCount;
    return isLeft ? eBattleZoneDirectionType::Left : eBattleZoneDirectionType::Right;
}

namespace {

// Heights are compared with this slack: a section at y = 1 is found for 1.04 but not for 1.06.
constexpr float kFloorTolerance = 0.05f;
constexpr float kDawdleSeconds = 1.5f;

eAttackType RangeOf(const UnitCharacter& hero) {
    return eAttackType{hero.TableUnitData->attackType};
}

// Each call draws a new factor from the list, so heroes differ in size: a rate of 0.8 and a drawn
// 1.1 give 0.88.
float DrawBattleScale() {
    return DataManager::GetDefineValue(TableKeys::Define_HERO_BATTLE_SCALE_RATE) *
           ListExtensions::Random(DataManager::GetDefineValueList(TableKeys::Define_HERO_BATTLE_SCALE_LIST));
}

void HeadForOppositeWall(UnitCharacter& hero) {
    using enum eBattleZoneDirectionType;
    if (const auto* world = GameStateManager::Instance()->GetStage<StageStateWorld>()) {
        // The front section is taken because it is the ground floor, where the stroller walks. Its
        // wall becomes the hero's home as well as its target.
        const BaseBattleZone* opposite = world->Battle->GetBattleZone(hero.ZoneDirectionType == Right ? Left : Right);
        hero.SetFixedPosition(opposite->BattleZoneSectionList.front()->ColliderSectionWall->Position());
    }
    hero.TurnAround();
}

// A Stupid hero turns its back on the fight. On the ground it then wanders off, right past the monster.
void CallbackMoveStupidComplete(UnitCharacter& hero) {
    // The stroll schedules this function again when it completes, so a hero's death is what stops
    // the cycle here.
    if (hero.IsDead()) return;
    hero.TurnAround();
    hero.SetState(UnitStateID::Idle);
    if (RangeOf(hero) != eAttackType::Short) return;
    hero.AddState(UnitStateID::Move, kDawdleSeconds)
        ->OnEnter([&hero](AIController&) { HeadForOppositeWall(hero); })
        ->OnComplete([&hero](AIController&) {
            // This turn and the one at the start of the repeated call cancel out, so the hero ends
            // up with the facing it walked with.
            hero.TurnAround();
            CallbackMoveStupidComplete(hero);
        });
}

}  // namespace

void BaseBattleZone::Bind(Binder& bind) {
    using enum eBattleZoneDirectionType;
    bind.Choice("side", DirectionType, {{"left", Left}, {"right", Right}});
    for (BattleZoneSection* section : GetNode()->GetComponentsInChildren<BattleZoneSection>()) {
        // The order of the children is kept. Code that takes the front section as the ground floor
        // depends on it.
        BattleZoneSectionList.emplace_back(section);
    }
}

void BaseBattleZone::OnUnitEnter(UnitCharacter* unit) {
    if (!unit || !unit->CharacterData) return;
    BattleZoneSection* section = ListExtensions::Random(
        BattleZoneSectionList, [unit](const BattleZoneSection* one) { return one->characterType == RangeOf(*unit); });
    if (!section) return;

    const bool isStupid = unit->CharacterData->courageType == eCharacterCourageType::Stupid;
    if (isStupid) {
        // The section is not told about this hero, so no seat is taken and no death handler is
        // added.
        unit->SetFixedPosition(section->ColliderSectionWall->Position());
    } else {
        section->OnUnitEnter(unit);
    }
    unit->OnEnterBattle(DirectionType);
    // SetSpeed also clears any easing or followed node, so the walk in is a plain one at constant
    // speed.
    unit->SetSpeed(unit->Ability().moveSpeed);
    const bool isRight = DirectionType == eBattleZoneDirectionType::Right;
    unit->SetUnitDirection(isRight ? eUnitDirectionType::Right : eUnitDirectionType::Left);
    // The home was set in world units, so moving the hero under the section and to its entrance
    // does not shift it.
    Util::TransformIdentity(section->GetNode(), unit->GetNode(), section->OffsetEnter->Position(), 0,
                            Vec2(DrawBattleScale()));
    unit->SetLockStateAnimation(false);
    unit->SetState(UnitStateID::Move)->OnComplete([unit, isStupid](AIController&) {
        isStupid ? CallbackMoveStupidComplete(*unit) : unit->OnNormalAI();
    });
}

int BaseBattleZone::GetExistsCount() const {
    int count = 0;
    for (const BattleZoneSection* section : BattleZoneSectionList) count += section->GetExistsCount();
    return count;
}

BattleZoneSection* BaseBattleZone::FindZoneSectionWithPositionY(float positionY) const {
    for (BattleZoneSection* section : BattleZoneSectionList) {
        if (std::abs(section->GetNode()->Position().y - positionY) < kFloorTolerance) return section;
    }
    return nullptr;
}

BattleZoneSection* BaseBattleZone::FindZoneSectionWithFloor(int floor) const {
    for (BattleZoneSection* section : BattleZoneSectionList) {
        if (section->Floor == floor) return section;
    }
    return nullptr;
}

BattleZoneSection* BaseBattleZone::GetRandomZoneSection() const {
    return ListExtensions::Random(BattleZoneSectionList);
}
