// The raid's skill bar. It spends the raid's own mana, which a raid starts full, and never casts the two gold skills:
// a raid pays no gold by the kill.
#pragma once

#include "ui/screens/stage/UIBaseStageStateSkill.h"

class UIStageStateRaidSkill final : public UIBaseStageStateSkill {
public:
    void OnEnter() override;
    void OnRenewalMp() override;
    void OnEventSkillSlotClick(int slotIndex, SkillSlotData* slotData) override;

    static bool IsGoldSkill(std::string_view skillKey);
};
