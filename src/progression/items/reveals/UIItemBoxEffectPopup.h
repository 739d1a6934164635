// The opening of an item box. When the white flash covers the screen, the draw handed to it runs, so that the result
// it opens is revealed by the fading flash.
#pragma once

#include "core/Method.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;

class UIItemBoxEffectPopup final : public UIBasePopup {
public:
    static constexpr std::string_view TagBoxOpen = "BoxOpen";

    // The box of that reward type: high boxes, the box of a grade-4 item and the normal one look apart.
    UIItemBoxEffectPopup* SetBox(int boxType);
    UIItemBoxEffectPopup* OnComplete(Method::FunctionVoid callback);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    Routine Open();
    void Skip();
    // For the opening's clip.
    void CallSound(const std::string& key);
    void Flash();

    Method::FunctionVoid onComplete;
    Ref<Image> lidImage, bodyImage;
    Ref<Node> skipButton;
};
