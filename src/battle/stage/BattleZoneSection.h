// A stretch of one floor, divided into seats for heroes of one range. Positions are in world units.
// XML: range="short|long", seats and floor; the children OffsetEnter, ColliderSection (the stretch's rectangle) and
// ColliderSectionWall.
#pragma once

#include <string>
#include <vector>

#include "data/enums/HeroEnums.h"
#include "engine/scene/Node.h"

class BaseUnit;

class BattleZoneSection final : public Component {
public:
    // Makes a free seat the unit's home until it leaves. With none free it squeezes in anywhere.
    void OnUnitEnter(BaseUnit* unit);
    int GetExistsCount() const { return static_cast<int>(UnitGuidList.size()); }
    // Whether a seat is free.
    bool IsEmptySection() const;

    // Columns are counted from 1, from the right. The first two never pick the last column.
    Vec2 GetRandomPosition() const { return GetRandomPosition(DivisionCount); }
    Vec2 GetRandomPosition(int division) const;
    Vec2 GetRandomPosition(int number, int division) const;
    // Of a point in the rectangle's own space.
    Vec2 GetPosition(float x, float y) const { return ColliderSection->LocalToWorld({x, y}); }

    eAttackType characterType = eAttackType::Short;
    // 1 is the ground.
    int Floor = 1;
    // Where heroes come in.
    Ref<Node> OffsetEnter;
    Ref<Node> ColliderSection;
    // Where Stupid heroes end up.
    Ref<Node> ColliderSectionWall;

private:
    struct ZoneSectionData {
        // Empty while the seat is free.
        std::string unitGuid;
        float x = 0;
    };

    void Bind(Binder& bind) override;
    void Awake() override;
    ZoneSectionData* GetEmptyRandomSectionData();
    void CallbackRemoveUnit(BaseUnit* unit);

    int DivisionCount = 0;
    std::vector<ZoneSectionData> SectionDataList;
    std::vector<std::string> UnitGuidList;
};
