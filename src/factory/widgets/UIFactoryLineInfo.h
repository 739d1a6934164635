// What a bought line makes: the hero's name, the level and its way to the next grade, power and production time.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
class UIAbility;
struct FactoryLineData;

// XML: baseColor and levelupColor, with which the bar's white fill is tinted.
class UIFactoryLineInfo final : public Component {
public:
    // How far a line of that level is on the way from its grade to the next, from 0 to 1.
    static float GradeProgress(int level);

    void OnEnter(const FactoryLineData& data);
    // Flashes the level bar.
    void SliderColorEffect();

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextName, TextLevel;
    Ref<UIAbility> UIAbilityPower, UIAbilityProductSecond;
    Ref<Slider> SliderLevel;
    Ref<Image> sliderImage;
    Color baseColor, levelupColor;
};
