// The banner that announces a super merge, and leaves by itself.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UISuperMergeSuccess final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnLeave() override;

private:
    Routine CloseLater();
};
