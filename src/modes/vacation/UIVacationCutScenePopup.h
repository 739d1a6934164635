// The vacation itself, in seven seconds: two holiday pictures of the player's heroes light up in turn while an
// aeroplane crosses the sky, then a white fade covers the restart. Locked until the fade.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Graphic;
class Image;
class Slider;

// One picture: its background, and one figure a factory line, in line order. XML: ImageBG, ImageCharacter.
class UICutSceneImages final : public Component {
public:
    Ref<Image> ImageBG;
    std::vector<Ref<Graphic>> ImageCharacter;

private:
    void Bind(Binder& bind) override;
};

class UIVacationCutScenePopup final : public UIBasePopup {
public:
    enum class PlayType { play = 0, reverse = 1 };

    UIVacationCutScenePopup* SetFactoryUnlockCount(int count);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;

    int factoryUnlockCount = 0;

private:
    void Bind(Binder& bind) override;
    void SetBlackWhite(UICutSceneImages& picture, float ratio) const;
    void StartZoom(UICutSceneImages& picture, float duration, PlayType playType);
    Routine Colour(UICutSceneImages* picture, float duration, PlayType playType);
    void MoveAirplane(bool isLeftDirection, float duration);
    Routine CorCutScene();

    Ref<Node> RectAirPlane;
    Ref<Image> ImageAirPlane;
    Ref<UICutSceneImages> CutScene1, CutScene2;
    Ref<Slider> SliderPrograss;
};
