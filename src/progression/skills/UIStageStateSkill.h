// The skill screen, where skills are drawn, looked at and put into slots.
// While GameData::CurrentSkillData is set, that skill is waiting for the player to pick its slot.
#pragma once

#include <memory>

#include "ui/screens/stage/UIBaseStageState.h"

class Text;
class UIStageStateSkillCardFrame;
class UIStageStateSkillCardFrameSelected;
class UIStageStateSkillDramatic;
class UIStageStateSkillSlotFrame;
struct SkillData;
struct SkillSlotData;

class UIStageStateSkill final : public UIBaseStageState {
public:
    UIStageStateSkill() : UIBaseStageState(eGameState::Skill) {}

    void OnEnter() override;
    void OnLeave() override;
    void OnRenewal() override;
    // The draw button's price reads "Free" until the next renewal, for a draw that costs nothing this once.
    void ShowDrawFree();
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void RenewDrawButton();

    void OnEventSkillCardClick(const std::shared_ptr<SkillData>& skill);
    void OnEventSkillSlotClick(const std::shared_ptr<SkillSlotData>& slot, int index);
    void BeginEquip(const std::shared_ptr<SkillData>& skill);
    void FlyToSlot(int index);
    void ForgetChoice();
    void CancelEquip();

    void OnSkillDrawClick();
    void Draw();
    void OnSkillPowerClick();
    void OnBackButton();

    Ref<UIStageStateSkillSlotFrame> SkillSlotFrame;
    Ref<UIStageStateSkillCardFrame> SkillCardFrame;
    Ref<UIStageStateSkillCardFrameSelected> SkillCardFrameSelected;
    Ref<UIStageStateSkillDramatic> SkillDramatic;
    Ref<Text> TextSkillCount, TextSkillDrawPrice, TextSkillLockCount;
    Ref<Node> GoButtonSkillDraw, GoButtonSkillLock, GoJewelIcon, GoBookIcon;
};
