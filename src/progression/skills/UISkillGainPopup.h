// Reveals a drawn skill: as new, or as a second copy that merges into the first and makes its figures count up.
#pragma once

#include <memory>

#include "core/Method.h"
#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class Text;
class UIItemIconNText;
class UISkillCard;
struct SkillData;
struct TableSkillData;

class UISkillGainPopup final : public UIBasePopup {
public:
    // The skill must have a row.
    UISkillGainPopup* SetNewSkillData(std::shared_ptr<SkillData> skill);
    // A copy of the owned skill before its level rose; null for a first copy.
    UISkillGainPopup* SetOldSkillData(std::shared_ptr<SkillData> skill);
    UISkillGainPopup* OnAnimationCompleteCallback(Method::FunctionVoid callback);
    bool IsNew() const { return OldSkillData == nullptr; }

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

private:
    // A figure, and the green rise beside it that has yet to flow into it.
    struct Rising {
        float value = 0;
        float rise = 0;
    };

    void Bind(Binder& bind) override;
    Routine CorAnim();
    static Routine Reveal(UIItemIconNText* line);
    void CountUp(Rising& figure);
    void ShowFigures() const;
    std::string EffectText() const;
    std::string DurationText() const;
    void OnSkillMergeComplete();
    void OnOkClick();

    std::shared_ptr<SkillData> NewSkillData, OldSkillData;
    const TableSkillData* TableNewSkillData = nullptr;
    Method::FunctionVoid OnAnimationComplete;
    Rising effect, duration;

    Ref<UISkillCard> NewSkillCard, OldSkillCard;
    Ref<Text> TextState;
    Ref<Skeleton> SkeletonView;
    Ref<UIItemIconNText> UIITDesc, UIITAbilityEffect, UIITAbilityDuration, UIITAbilityMp;
    Ref<Animator> AnimatorGainFrame;
    Ref<Node> ButtonRow;
};
