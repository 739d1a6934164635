/*
 * Locks itself against closing on entry, and on OK lifts the lock and closes with the callback.
 */
#include "flow/title/UITermsPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/services/LinkHelper.h"

REGISTER_COMPONENT(UITermsPopup);

void UITermsPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ButtonDetails", ButtonDetails);
    bind.Field("TextDetails", TextDetails);
    bind.Field("ImageDetailsLine", ImageDetailsLine);
    bind.Action("OnOkClick", &UITermsPopup::OnOkClick);
    bind.Action("OnSeeDetailsClick", [](const Argument&) { LinkHelper::GoPrivacyPolicy(); });
}

void UITermsPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
}

void UITermsPopup::OnRenewal() {
    // Without a policy to open, the details button is hidden.
    ButtonDetails->SetActive(LinkHelper::HasPrivacyPolicy());
    // The underline follows the measured text, so it fits labels of different lengths.
    ImageDetailsLine->SetWidth(TextDetails->PreferredWidth());
}

void UITermsPopup::OnOkClick() {
    SetCloseLock(false);
    CloseThen(onOkCallback);
}
