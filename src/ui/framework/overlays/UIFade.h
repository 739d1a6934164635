// Covers the screen with a colour, holds it and uncovers it, so that the game can change behind it.
#pragma once

#include "core/Method.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;

class UIFade final : public Component {
public:
    UIFade* ShowFade(float inDuration, float outDuration, float waitDuration, Color color);

    // Each runs once: when the screen is covered, when the hold is over, and when the screen is clear again.
    UIFade* OnFadeInCallback(Method::FunctionVoid callback);
    UIFade* OnWaitCallback(Method::FunctionVoid callback);
    UIFade* OnFadeOutCallback(Method::FunctionVoid callback);

private:
    void Bind(Binder& bind) override;
    Routine Fade(float inDuration, float outDuration, float waitDuration);
    Routine Blend(float from, float to, float duration);

    Ref<Image> FadeImg;
    Method::FunctionVoid onFadeInCallback, onWaitCallback, onFadeOutComplete;
};
