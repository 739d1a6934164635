// The details of one skill, and those of the power that all skills give together.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
class UIItemIconNText;
struct SkillData;

// Its button, which a skill that is not owned lacks, runs the ok action: equipping or unequipping.
class UISkillInfomationPopup final : public UIBasePopup {
public:
    // The skill must have a row.
    UISkillInfomationPopup* SetSkillData(std::shared_ptr<::SkillData> skill);
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void OnEquipClick() { CloseThen(onOkCallback); }

    std::shared_ptr<::SkillData> SkillData;
    Ref<Text> TextSkillName, TextSkillLevel, TextSkillMpCost, TextSkillDesc, TextEquip;
    Ref<Image> ImageSkillIcon, ImageElemental;
    Ref<UIItemIconNText> UIINSkillAbility1, UIINSkillAbility2, UIINSkillAbility3;
    Ref<Node> BtnEquip;
};

class UISkillPowerPopup final : public UIBasePopup {
public:
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;

    Ref<Text> TxtDesc, TxtLv, TxtPower;
};
