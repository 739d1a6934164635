/*
 * Fills a message box from stored texts, a price and a mask of buttons. Initialize sets the
 * defaults, the setters then replace them, and OnRenewal, which OnBuild calls, copies everything
 * to the widgets. A setter called after that shows nothing until the next OnRenewal. SetIcon is
 * different: it writes to its image directly.
 */
#include "ui/framework/popups/UIAlertPopup.h"

#include "TableKeys/Localize.h"
#include "data/state/user/eCoinType.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UIAlertPopup);
REGISTER_COMPONENT(UIAlertIconPopup);

namespace {
constexpr float kMaxIconSize = 180;
}

// The setters here return UIAlertPopup, but OnOkCallback returns the base type, so in one chain it
// has to follow them.
UIAlertPopup* UIAlertPopup::SetTitle(std::string title) {
    Title = std::move(title);
    return this;
}

UIAlertPopup* UIAlertPopup::SetDescription(std::string description) {
    Description = std::move(description);
    return this;
}

UIAlertPopup* UIAlertPopup::SetYesText(std::string text) {
    YesText = std::move(text);
    return this;
}

UIAlertPopup* UIAlertPopup::SetNoText(std::string text) {
    NoText = std::move(text);
    return this;
}

UIAlertPopup* UIAlertPopup::SetPrice(eCoinType coinType, std::string price) {
    PriceType = coinType;
    PriceText = std::move(price);
    return this;
}

UIAlertPopup* UIAlertPopup::SetButtonType(ePopupButtonType buttons) {
    // Calls add up. Initialize leaves Close, 2, and YesOrNo adds 4 and 8, so the mask becomes 14
    // and three buttons show. Only Initialize takes buttons away again.
    PopupButtonMask |= static_cast<int>(buttons);
    return this;
}

UIAlertPopup* UIAlertPopup::OnCancelCallback(PopupAction action) {
    onCancelCallback = std::move(action);
    return this;
}

void UIAlertPopup::Initialize() {
    // The base clears the ok, close and consum actions; the cancel action is this class's own and
    // is cleared below.
    UIBasePopup::Initialize();
    Title = LocalizeManager::Localize(TableKeys::Localize_Popup64);
    YesText = LocalizeManager::Localize(TableKeys::Localize_Popup13);
    NoText = LocalizeManager::Localize(TableKeys::Localize_Popup14);
    Description.clear();
    SetPrice(eCoinType::Gold, "");
    // Assigned, not added, so buttons asked for by the last use are gone.
    PopupButtonMask = static_cast<int>(ePopupButtonType::Close);
    onCancelCallback = {};
}

void UIAlertPopup::OnRenewal() {
    TextTitle->SetText(Title);
    TextDescription->SetText(Description);
    // One text serves all three confirming buttons, so SetYesText works whichever of them is
    // shown.
    for (Text* label : {TextOk, TextYes, TextAds}) label->SetText(YesText);
    TextNo->SetText(NoText);
    TextPrice->SetText(PriceText);
    ImagePrice->SetSprite(ResourceManager::GetSprite(PriceType));

    ShowIfAsked(ButtonOk, ePopupButtonType::OK);
    ShowIfAsked(ButtonClose, ePopupButtonType::Close);
    ShowIfAsked(ButtonYes, ePopupButtonType::Yes);
    ShowIfAsked(ButtonNo, ePopupButtonType::No);
    ShowIfAsked(ButtonAds, ePopupButtonType::Ads);
    ShowIfAsked(ButtonPurchase, ePopupButtonType::Purchase);
}

void UIAlertPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    // A layout may leave out any of the buttons. The labels and the price image are bound as
    // required, and OnRenewal writes to them unchecked.
    bind.Optional("ButtonOk", ButtonOk);
    bind.Optional("ButtonClose", ButtonClose);
    bind.Optional("ButtonYes", ButtonYes);
    bind.Optional("ButtonNo", ButtonNo);
    bind.Optional("ButtonAds", ButtonAds);
    bind.Optional("ButtonPurchase", ButtonPurchase);
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextDescription", TextDescription);
    bind.Field("TextOk", TextOk);
    bind.Field("TextYes", TextYes);
    bind.Field("TextNo", TextNo);
    bind.Field("TextAds", TextAds);
    bind.Field("TextPrice", TextPrice);
    bind.Field("ImagePrice", ImagePrice);
    bind.Action("OnOkClick", &UIAlertPopup::OnOkClick);
    bind.Action("OnCloseClick", &UIAlertPopup::OnCloseClick);
}

void UIAlertPopup::ShowIfAsked(Node* button, ePopupButtonType type) const {
    // The button is null when the layout has none of this type.
    if (button) button->SetActive((PopupButtonMask & static_cast<int>(type)) != 0);
}

UIAlertIconPopup* UIAlertIconPopup::SetIcon(const Sprite* sprite, float width, float height) {
    ImageIcon->SetSprite(sprite);
    // Each side is capped on its own: 300 by 150 becomes 180 by 150, so the proportions can
    // change.
    ImageIcon->GetNode()->SetSize(glm::min(Vec2{width, height}, kMaxIconSize));
    return this;
}

void UIAlertIconPopup::Bind(Binder& bind) {
    UIAlertPopup::Bind(bind);
    bind.Field("ImageIcon", ImageIcon);
}
