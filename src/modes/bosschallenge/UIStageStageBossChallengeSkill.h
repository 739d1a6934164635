// The skill bar of a boss challenge. It casts on the run's own mana, and greys out the gold skills, which have no
// gold to give here.
#pragma once

#include "ui/screens/stage/UIBaseStageStateSkill.h"

class UIStageStageBossChallengeSkill final : public UIBaseStageStateSkill {
public:
    void OnEnter() override;
    void OnRenewalMp() override;
    void OnEventSkillSlotClick(int slotIndex, SkillSlotData* slotData) override;
};
