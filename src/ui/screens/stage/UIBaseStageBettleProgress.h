// The bar of a battle display: the monster's name, element, hit points, time limit and abnormal states.
#pragma once

#include "bignum/Infinite.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
class UIAbnormalMark;
struct AbilityData;

// XML: the list AbnormalMarks, and the fields below; TextBossName, SliderMonsterHP and GoStop are optional.
class UIBaseStageBettleProgress : public Component {
public:
    virtual void OnStartBattle() { OnRenewal(); }
    virtual void OnClear() {}
    virtual void OnRenewal() {}
    virtual void OnRenewalMonsterHpSliderScale(bool /*isDefault*/) {}
    virtual void OnRenewalMonsterInfo();
    virtual void OnMonsterHP(const AbilityData& ability);
    virtual void OnMonsterCoolTime(float curTime, float maxTime);
    // One key for each effect on the monster; those of one type share a mark.
    virtual void OnRenewalMonsterAbnormalMark(const std::vector<std::string>& abnormalKeyList);

protected:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIAbnormalMark>> AbnormalMarks;
    Ref<Image> ImageElementalIcon;
    Ref<Text> TextBossName, TextHP;
    Ref<Slider> SliderMonsterHP, SliderBossCoolTime;
    Ref<Node> GoStop;

private:
    // Writes the last hit points into the text and the bar.
    void ShowHP();

    Infinite hp, maxHP;
    // Through frames not drawn the bar waits for the looks to be settled (see Looks).
    bool isHPOwed = false;
};
