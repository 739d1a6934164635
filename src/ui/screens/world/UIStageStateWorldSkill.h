// The world's skill bar. It casts the skill of a tapped slot, and hands out the mana of the fairy's gift.
#pragma once

#include "flow/unlock/IContentUnlock.h"
#include "ui/screens/stage/UIBaseStageStateSkill.h"

// XML: as its base, with the booster's fields, and the node `inner`, which is all that shows.
class UIStageStateWorldSkill final : public UIBaseStageStateSkill, public IContentUnlock {
public:
    void OnEnter() override;
    void OnClear() override;
    // Tests only the mana: a slot that is cooling down lets no tap through.
    void OnEventSkillSlotClick(int slotIndex, SkillSlotData* slotData) override;
    // Call once the gift's timer runs.
    void OnFairyMpBoosterEffect();

    bool IsContentUnlockable() const override;
    void SetUnlock() override;
    void SetLock() override;
    Node* GetRectTransform() const override { return GetNode(); }

private:
    void Bind(Binder& bind) override;
    void OnBoosterTick(double elapsed);
    void OnBoosterComplete();

    Ref<Node> inner;
    bool isInit = false;
    // All the mana of the running gift, and how much of it the gauge last showed.
    int boosterTotal = 0;
    int boosterShown = 0;
};
