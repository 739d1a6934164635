// The question and message box, and its variant with a picture.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
enum class eCoinType;
struct Sprite;

enum class ePopupButtonType {
    OK = 1,
    Close = 2,
    Yes = 4,
    No = 8,
    Ads = 16,
    Purchase = 32,
    OkOrClose = OK | Close,
    YesOrNo = Yes | No,
    AdsOrNo = Ads | No,
    PurchaseOrClose = Purchase | Close,
};

// Confirming buttons run the ok action and dismissing ones the cancel action; the back key runs neither.
class UIAlertPopup : public UIBasePopup {
public:
    UIAlertPopup* SetTitle(std::string title);
    UIAlertPopup* SetDescription(std::string description);
    UIAlertPopup* SetYesText(std::string text);
    UIAlertPopup* SetNoText(std::string text);
    UIAlertPopup* SetPrice(eCoinType coinType, std::string price);
    UIAlertPopup* SetPrice(eCoinType coinType, int price) { return SetPrice(coinType, std::to_string(price)); }
    // Adds buttons to the close cross, which always shows.
    UIAlertPopup* SetButtonType(ePopupButtonType buttons);
    UIAlertPopup* OnCancelCallback(PopupAction action);

    void Initialize() override;
    void OnRenewal() override;

    /// Where a tutorial points when it leads the player through a confirmation.
    Node* YesButton() const { return ButtonYes.Get(); }

protected:
    void Bind(Binder& bind) override;

private:
    void OnOkClick() { CloseThen(onOkCallback); }
    void OnCloseClick() { CloseThen(onCancelCallback); }
    void ShowIfAsked(Node* button, ePopupButtonType type) const;

    Ref<Node> ButtonOk, ButtonClose, ButtonYes, ButtonNo, ButtonAds, ButtonPurchase;
    Ref<Text> TextTitle, TextDescription, TextOk, TextYes, TextNo, TextAds, TextPrice;
    Ref<Image> ImagePrice;

    int PopupButtonMask = 0;
    std::string Title, Description, YesText, NoText, PriceText;
    eCoinType PriceType{};
    PopupAction onCancelCallback;
};

class UIAlertIconPopup final : public UIAlertPopup {
public:
    UIAlertIconPopup* SetIcon(const Sprite* sprite, float width = 150, float height = 150);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Image> ImageIcon;
};
