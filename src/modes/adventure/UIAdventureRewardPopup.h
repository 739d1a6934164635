// A reveal of a longer time away or a stronger turbo, set up line by line before it is built. Nothing opens it yet.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
class UIItemIconNText;
struct Sprite;

// XML: UIINAbility1 and UIINAbility2 (reveal lines), GOButtonFrame, the action OnOkClick.
class UIAdventureRewardPopup final : public UIBasePopup {
public:
    UIAdventureRewardPopup* SetTitle(std::string_view title);
    UIAdventureRewardPopup* SetIcon(const Sprite* sprite);
    // In seconds, shown as minutes.
    UIAdventureRewardPopup* SetOfflineSecond(float oldSeconds, float newSeconds);
    UIAdventureRewardPopup* SetTurbo(float boosterSecond, float touchSecond);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    Routine CorAnim();
    void OnOkClick();

    Ref<Text> TextTitle;
    Ref<Image> ImageIcon;
    Ref<UIItemIconNText> UIINAbility1, UIINAbility2;
    Ref<Node> GOButtonFrame;
};
