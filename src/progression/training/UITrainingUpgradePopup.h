// A gained training close up: its effect now and at the next level, its progress to the next jump, and the upgrade
// button, which may be held. The arrows step through the other gained trainings.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Color.h"
#include "engine/tweens/Tween.h"
#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class Slider;
class Text;
struct TableTrainingData;
struct TrainingData;
struct TrainingJewelData;
struct TrainingStoneData;

// The OK callback stays set: it runs after every upgrade, with this popup, whose TrainingData is what levelled.
class UITrainingUpgradePopup final : public UIBasePopup {
public:
    UITrainingUpgradePopup();

    UITrainingUpgradePopup* SetTrainingData(std::shared_ptr<::TrainingData> training);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

    std::shared_ptr<::TrainingData> TrainingData;
    std::uint64_t Price = 0;

private:
    void Bind(Binder& bind) override;
    void OnOkClick(int continueCount);
    void OnLeftClick();
    void OnRightClick();
    void ShowProgress(bool isMax);
    void BounceArrows();
    void CelebrateLevel();
    Routine CorColor();

    // The effect texts, in UITrainingUpgradePopupTexts.cpp.
    std::string GetEffectNameProductSpeedText();
    std::string GetEffectValueText1(bool isMax);
    std::string GetEffectValueText2(bool isMax);
    std::string GetEffectLevelText(bool isMax) const;
    std::string GetEffectStoneValueText1(bool isMax);
    std::string GetEffectStoneValueText2(bool isMax);
    std::string GetEffectJewelValueText1(bool isMax);
    std::string GetEffectJewelValueText2(bool isMax);
    std::string GetEffectProductSpeedValueText() const;
    std::string GetEffectValueDefaultText(bool isMax);
    std::string GetEffectStoneValueText(int grade, float rate, std::string_view prefix) const;
    std::string GetEffectJewelValueText(std::string_view now, std::string_view next, bool isMax) const;

    std::shared_ptr<::TrainingData> NextTrainingData;
    std::shared_ptr<TrainingStoneData> NextTrainingStoneData;
    std::shared_ptr<TrainingJewelData> NextTrainingJewelData;
    const ::TableTrainingData* TableTrainingData = nullptr;

    Ref<Node> RectPopup, GoEffectDesc1, GoEffectDesc2, GoButtonMax, RTArrowLeft, RTArrowRight, HeroObj,
        TransButtonMedalIcon;
    Ref<Text> TextName, TextLevel, TextGrade, TextEffectName, TextEffectDesc1Name, TextEffectDesc1Value,
        TextEffectDesc2Name, TextEffectDesc2Value, TextProgressLevel, TextUpgradePrice;
    Ref<Image> ImageIcon, ImageBG, HeroIcon, sliderImage;
    Ref<Slider> SliderLevel;
    Ref<Button> ButtonUpgrade;
    Color baseColor, levelupColor;
    Tween arrowLeft, arrowRight;
};
