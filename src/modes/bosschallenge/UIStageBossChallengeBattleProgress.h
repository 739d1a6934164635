// The bar of a boss challenge: the chest being earned as the boss's level, a bar that empties towards it and changes
// colour with every chest, the boss's time, the counters of normal and premium chests, and the track of all chests.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "ui/screens/stage/UIBaseStageBettleProgress.h"

class UIStageBossChallengeBattle;

class UIStageBossChallengeBattleProgress final : public UIBaseStageBettleProgress {
public:
    void OnStartBattle() override;
    void OnRenewal() override;
    void OnMonsterHP(const AbilityData& /*ability*/) override {}
    void OnMonsterCoolTime(float curTime, float maxTime) override;

    // Only while the boss is there.
    void OnDamage();
    void OnRefreshProgress();
    void OnRenewalRewardBox();

    // Its display, which raises the "LEVEL UP"; set by the display.
    Ref<UIStageBossChallengeBattle> Battle;

private:
    void Bind(Binder& bind) override;
    void FlyChests();
    void OnRefreshNormalBox();
    void OnRefreshPremiumBox();
    void OnRefreshRewardProgress();
    static void OnImageFresh(Image* image);
    void OnElementalInfoClick();

    Ref<Text> TextTitle, TextNormalBox, TextPremiumBox, TextCoolTime;
    Ref<Image> ImageMonsterHP1, ImageMonsterHP2, ImageNormalBoxWhite, ImagePremiumBoxWhite;
    Ref<Node> GoNormalBox, GoPremiumBox;
    Ref<Slider> SliderReward;
    std::vector<Ref<Text>> TextRewardPivotList;
    std::vector<Ref<Image>> ImageRewardPivotList;
    std::vector<Color> colorSliderMonsterHP;
};
