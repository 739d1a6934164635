/*
 * Hosts the shop's jewel frame in a popup by passing its own start, entry, renewal and exit on to
 * it. The layout is measured again after each entry and shop renewal, because it follows the
 * frame's height.
 */
#include "shop/UISimpleShopPopup.h"

#include "core/bus/EventMessage.h"
#include "engine/scene/Binder.h"
#include "shop/jewels/UIStageShopJewelFrame.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UISimpleShopPopup);

void UISimpleShopPopup::Open() {
    UIPopupManager::Instance()->AddPopup<UISimpleShopPopup>()->OnBuild();
}

void UISimpleShopPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("JewelFrame", JewelFrame);
    bind.Field("RectTransformLayout", RectTransformLayout);
    bind.Value("spacing", spacing);
    bind.Value("margin", margin);
}

void UISimpleShopPopup::Initialize() {
    UIBasePopup::Initialize();
    JewelFrame->OnStart();
}

void UISimpleShopPopup::OnEnter() {
    UIBasePopup::OnEnter();
    JewelFrame->OnEnter();
    // Comes after the frame's own OnEnter, so that the height is read from a frame that has been
    // entered.
    SetLayoutTransform();
}

void UISimpleShopPopup::SetLayoutTransform() {
    Node& frame = *JewelFrame->GetNode();
    // Puts the frame at the top and keeps its x. A frame 900 high with a margin of 100 makes the
    // layout 1000 high.
    frame.SetAnchoredPosition({frame.AnchoredPosition().x, 0});
    RectTransformLayout->SetSize(
        {RectTransformLayout->Size().x, JewelFrame->GetRectHeight() + static_cast<float>(margin)});
}

void UISimpleShopPopup::OnActivation() {
    UIManager::Instance()->SetMenuSubState();
}

void UISimpleShopPopup::OnLeave() {
    UIBasePopup::OnLeave();
    JewelFrame->OnLeave();
    // Undoes the sub state that OnActivation set.
    UIManager::Instance()->SetMenuMainState();
}

void UISimpleShopPopup::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::OnRenewalShop) return;
    JewelFrame->OnRenewal();
    SetLayoutTransform();
}
