// The small jewel shop that opens over a screen where jewels are short: the shop's jewel frame, in a popup.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UIStageShopJewelFrame;

class UISimpleShopPopup final : public UIBasePopup {
public:
    // Over whatever is open.
    static void Open();

    void Initialize() override;
    void OnEnter() override;
    void OnActivation() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void SetLayoutTransform();

    Ref<UIStageShopJewelFrame> JewelFrame;
    Ref<Node> RectTransformLayout;
    int spacing = 45;
    int margin = 100;
};
