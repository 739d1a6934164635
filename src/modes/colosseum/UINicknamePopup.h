// Names the player in the colosseum: the first name is free and must be given before the popup lets go, a rename
// costs jewels.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class InputField;
class Text;

class UINicknamePopup final : public UIBasePopup {
public:
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;

    void OnConfirmClick();
    // Explains a refused name in a message of its own.
    bool CheckNickName();

    Ref<InputField> NicknameField;
    Ref<Node> GoClose, GoSetBtn, GoBuyBtn;
    Ref<Text> JewelTxt;
    bool first = false;
};
