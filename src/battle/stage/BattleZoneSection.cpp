/*
 * Shares out the seats of one stretch of floor. Awake cuts the rectangle into equal columns with a
 * seat in the middle of each, and OnUnitEnter writes the unit's GUID into a random free one. A
 * second list holds the GUIDs of everyone who entered, seated or not, and supplies the count. The
 * unit's death callback clears both.
 */
#include "battle/stage/BattleZoneSection.h"

#include "battle/units/BaseUnit.h"
#include "core/Collections.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(BattleZoneSection);

void BattleZoneSection::Bind(Binder& bind) {
    bind.Choice("range", characterType, {{"short", eAttackType::Short}, {"long", eAttackType::Long}});
    bind.Value("seats", DivisionCount);
    bind.Value("floor", Floor);
    bind.Field("OffsetEnter", OffsetEnter);
    bind.Field("ColliderSection", ColliderSection);
    bind.Field("ColliderSectionWall", ColliderSectionWall);
    // Awake divides the width by this number, so zero must be refused here.
    if (DivisionCount < 1) bind.Fail("a section needs seats");
}

void BattleZoneSection::Awake() {
    const Rect rect = ColliderSection->LocalRect();
    const float step = rect.Width() / static_cast<float>(DivisionCount);
    for (int i = 0; i < DivisionCount; ++i) {
        // Seats run from right to left. A rectangle from -5 to 5 with 5 seats has a step of 2 and
        // seats at 4, 2, 0, -2 and -4.
        SectionDataList.push_back({{}, rect.max.x - step * (static_cast<float>(i) + 0.5f)});
    }
}

void BattleZoneSection::OnUnitEnter(BaseUnit* unit) {
    if (ZoneSectionData* seat = GetEmptyRandomSectionData()) {
        seat->unitGuid = unit->Guid();
        unit->SetFixedPosition(GetPosition(seat->x, 0));
    } else {
        unit->SetFixedPosition(GetRandomPosition());
    }
    // No matching Remove is needed, because BaseUnit::OnLeave empties this list as it calls it.
    unit->OnCallbackDead.Add({this, &BattleZoneSection::CallbackRemoveUnit});
    UnitGuidList.push_back(unit->Guid());
}

// A unit that squeezed in matches no seat, but its GUID must still leave the list or the count
// would stay too high.
void BattleZoneSection::CallbackRemoveUnit(BaseUnit* unit) {
    for (ZoneSectionData& seat : SectionDataList) {
        if (seat.unitGuid == unit->Guid()) seat.unitGuid.clear();
    }
    std::erase(UnitGuidList, unit->Guid());
}

bool BattleZoneSection::IsEmptySection() const {
    return std::ranges::any_of(SectionDataList, [](const ZoneSectionData& seat) { return seat.unitGuid.empty(); });
}

BattleZoneSection::ZoneSectionData* BattleZoneSection::GetEmptyRandomSectionData() {
    std::vector<ZoneSectionData*> freeSeats;
    for (ZoneSectionData& seat : SectionDataList) {
        if (seat.unitGuid.empty()) freeSeats.push_back(&seat);
    }
    return ListExtensions::Random(freeSeats);
}

Vec2 BattleZoneSection::GetRandomPosition(int division) const {
    // With 4 divisions the draw gives column 1, 2 or 3.
    return GetRandomPosition(Random::Range(1, division), division);
}

Vec2 BattleZoneSection::GetRandomPosition(int number, int division) const {
    const Rect rect = ColliderSection->LocalRect();
    const float columnWidth = rect.Width() / static_cast<float>(division);
    // For a rectangle from -5 to 5 in 5 columns, column 2 has its left edge at 5 - 2 * 2 = 1, so x
    // falls between 1 and 3.
    const float left = rect.max.x - columnWidth * static_cast<float>(number);
    const float x = Random::Range(left, left + columnWidth);
    return GetPosition(x, Random::Range(rect.min.y, rect.max.y));
}
