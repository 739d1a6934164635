// The terms, shown at start-up until they are accepted. Only its OK button closes it.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Text;

class UITermsPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnRenewal() override;

protected:
    void Bind(Binder& bind) override;

private:
    void OnOkClick();

    Ref<Node> ButtonDetails, ImageDetailsLine;
    Ref<Text> TextDetails;
};
