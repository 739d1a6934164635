// A skill bar: the slots with their cool-downs, and the mana bar.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
class UISkillSlot;
struct SkillSlotData;

// XML: the list SkillSlot; OffsetMana, SliderMp, TextMp and TextMpRecovery. A bar with a booster may add
// SliderMpBooster, ImageMpBoosterCase, ImageMpBoosterInjector and TextMpBooster.
class UIBaseStageStateSkill : public Component {
public:
    // Binds the slots anew.
    virtual void OnEnter();
    // Makes every skill ready.
    virtual void OnClear();
    virtual void OnLeave() {}
    virtual void OnRenewal();
    virtual void OnRenewalMp();
    virtual void OnEventSkillSlotClick(int /*slotIndex*/, SkillSlotData* /*slotData*/) {}
    // Arms a timer, under the skill's key, for each slot that is cooling down.
    void OnRenewalTimer();

    std::vector<Ref<UISkillSlot>> SkillSlot;
    // Where mana icons land.
    Ref<Node> OffsetMana;

protected:
    void Bind(Binder& bind) override;
    // Fills the bar against the player's most mana, and tells how much comes back how often.
    void ShowMp(float mp, float gain, std::string_view interval);

    Ref<Slider> SliderMp, SliderMpBooster;
    Ref<Text> TextMp, TextMpRecovery, TextMpBooster;
    // The fill of SliderMp. It is tinted, so it should be white.
    Ref<Image> ImageSliderFill;
    Ref<Image> ImageMpBoosterCase, ImageMpBoosterInjector;
};
