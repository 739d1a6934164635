// Blocks the screen and the back key while the game waits for something outside it.
#pragma once

#include "core/Method.h"
#include "engine/scene/Component.h"

class UILoading final : public Component {
public:
    // Hides by itself after `maxLoading` seconds, unless that is 0. It replaces the limit and action of a running one.
    void ShowDisplay(float maxLoading = 0, Method::FunctionVoid onHideEvent = {});
    void Hide();
    void DelayHide(float seconds);
    bool IsDisplay() const { return ActiveSelf(); }

private:
    Routine HideAfter(float seconds);
    void SetDisplay(bool isDisplay);

    Method::FunctionVoid OnHide;
};
