// The bar along the top: the player's level, jewels and medals, and the way to the options.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Button;
class Image;
class Slider;
class Text;

class UIMenu final : public Component {
public:
    void OnRenewal();
    void OnRenewalJewel();
    void OnRenewalMedal();
    void OnRenewalLevel();

    void SetMenuMainState() { SetLook(true); }
    // Lifts the bar over the popups, as a mere display.
    void SetMenuSubState() { SetLook(false); }

    // Where flying icons land.
    Ref<Node> OffsetJewel, OffsetMedal;
    Ref<Text> TextUserLevel;

private:
    // A label that counts up to a rise and shows a drop at once.
    struct Counter {
        using Writer = std::string (*)(std::uint64_t);

        void Show(std::uint64_t target, Writer write);

        Ref<Text> label;
        std::uint64_t shown = 0;
        Tween tweener;
    };

    void Bind(Binder& bind) override;
    void SetLook(bool isMain);
    void OnJewelTabClick();
    void OnMedalTabClick();
    void OnOptionClick();

    Counter jewels, medals;
    Ref<Slider> SliderUserLevel;
    Ref<Button> ButtonJewel, ButtonMedal;
    Ref<Image> ImageJewelBG, ImageMedalBG;
    Ref<Node> GoOptionButton;
};
