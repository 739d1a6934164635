// One side of a battlefield. It walks each arriving hero to a seat and sets it fighting.
// XML: side="left|right"; its sections are its children.
#pragma once

#include <vector>

#include "battle/stage/eBattleZoneDirectionType.h"
#include "engine/scene/Component.h"

class BattleZoneSection;
class UnitCharacter;

class BaseBattleZone : public Component {
public:
    // Does nothing when no section suits the hero's range.
    void OnUnitEnter(UnitCharacter* unit);
    // The seated heroes, which Stupid ones are not.
    int GetExistsCount() const;

    // Null when there is none.
    BattleZoneSection* FindZoneSectionWithPositionY(float positionY) const;
    BattleZoneSection* FindZoneSectionWithFloor(int floor) const;
    BattleZoneSection* GetRandomZoneSection() const;

    // The one on the ground comes first.
    std::vector<Ref<BattleZoneSection>> BattleZoneSectionList;
    eBattleZoneDirectionType DirectionType = eBattleZoneDirectionType::Left;

protected:
    void Bind(Binder& bind) override;
};

// Where the next hero sits: the side with fewer heroes, either at even odds on a tie.
eBattleZoneDirectionType GetEmptierSide(const BaseBattleZone& left, const BaseBattleZone& right);

class WorldBattleZone final : public BaseBattleZone {};
