// Where a raid stands: the field and level, five wave marks with the boss last, the monster's bar sized by the kind
// of wave, and the buttons to give up and to read of the elements.
#pragma once

#include <vector>

#include "ui/screens/stage/UIBaseStageBettleProgress.h"

// One wave on the track. XML: ImageOutline, ImageIcon.
class UIStageRaidBattleProgressMark final : public Component {
public:
    void SetBoss();
    void SetNormal();
    // The current wave's mark bounces up to twice its size.
    void SetSelect(bool isSelect);

private:
    void Bind(Binder& bind) override;
    void SetLook(float size, std::string_view icon);

    Ref<Node> ImageOutline;
    Ref<Image> ImageIcon;
};

// XML: as its base, and TextTitle, ImageLine, Marks, RTSlider, ImageSliderHPBackground, ImageSliderHPFill.
class UIStageRaidBattleProgress final : public UIBaseStageBettleProgress {
public:
    void OnStartBattle() override { OnRenewal(); }
    void OnClear() override {}
    void OnRenewal() override;
    void OnRenewalMonsterHpSliderScale(bool isDefault) override;

private:
    void Bind(Binder& bind) override;
    void OnRenewalMark();
    void OnStopClick();
    void OnElementalInfoClick();

    Ref<Text> TextTitle;
    Ref<Node> ImageLine, RTSlider;
    std::vector<Ref<UIStageRaidBattleProgressMark>> Marks;
    Ref<Image> ImageSliderHPBackground, ImageSliderHPFill;
};
