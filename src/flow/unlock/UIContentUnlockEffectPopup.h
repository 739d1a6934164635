// Presents a newly opened feature: it borrows the widget, shows it large, and on a tap lets it fall into its place.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class IContentUnlock;

class UIContentUnlockEffectPopup final : public UIBasePopup {
public:
    UIContentUnlockEffectPopup* SetData(IContentUnlock* widget);
    UIContentUnlockEffectPopup* OnComplete(PopupAction action);

    void Initialize() override;
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    // Where the borrowed rectangle belongs.
    struct Home {
        Ref<Node> parent;
        int siblingIndex = 0;
        Vec2 anchorMin, anchorMax, sizeDelta, anchoredPosition, worldPosition;
    };

    void SetSkipable() { isSkipable = true; }
    void End();
    void Close();
    void GiveBack();

    Ref<Node> contentPivotTransform, GoFullTouchBlock, GoInfo;
    PopupAction onComplete;
    Ref<Component> contentUnlock;
    Ref<Node> contentRectTransform;
    Home home;
    bool isSkipable = false;
};
