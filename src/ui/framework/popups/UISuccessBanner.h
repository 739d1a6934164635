// A popup that announces a boost with a fanfare, and leaves by itself.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UISuccessBanner : public UIBasePopup {
public:
    void OnEnter() override;
    void OnLeave() override;

private:
    Routine CloseLater();
};
