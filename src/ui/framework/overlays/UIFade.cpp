/*
 * Raises the node's alpha, holds it and lowers it again in one routine, with a callback after each
 * stage. ShowFade starts the routine and returns the fade, so that the callbacks can be chained on
 * afterwards.
 */
#include "ui/framework/overlays/UIFade.h"

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UIFade);

namespace {

void RunOnce(Method::FunctionVoid& action) {
    // Emptied before it is called, so a callback that the action sets for the next fade is kept.
    if (action) std::exchange(action, nullptr)();
}

}  // namespace

UIFade* UIFade::ShowFade(float inDuration, float outDuration, float waitDuration, Color color) {
    SetActive(true);
    FadeImg->SetColor(color);
    GetNode()->SetAlpha(0);
    Run(Fade(inDuration, outDuration, waitDuration));
    return this;
}

UIFade* UIFade::OnFadeInCallback(Method::FunctionVoid callback) {
    onFadeInCallback = std::move(callback);
    return this;
}

UIFade* UIFade::OnWaitCallback(Method::FunctionVoid callback) {
    onWaitCallback = std::move(callback);
    return this;
}

UIFade* UIFade::OnFadeOutCallback(Method::FunctionVoid callback) {
    onFadeOutComplete = std::move(callback);
    return this;
}

void UIFade::Bind(Binder& bind) {
    bind.Self(FadeImg);
}

Routine UIFade::Fade(float inDuration, float outDuration, float waitDuration) {
    co_await Blend(0, 1, inDuration);
    RunOnce(onFadeInCallback);
    co_await Seconds(waitDuration);
    RunOnce(onWaitCallback);
    co_await Blend(1, 0, outDuration);
    // Off first, since the callback may start the next fade.
    SetActive(false);
    RunOnce(onFadeOutComplete);
}

Routine UIFade::Blend(float from, float to, float duration) {
    // The <= gives a duration of 0 one pass too, and so a frame in which to chain the callbacks.
    // The loop ends only once the time has gone past the duration, so its last step lands exactly
    // on `to`.
    for (float elapsed = 0; elapsed <= duration;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        GetNode()->SetAlpha(Lerp(from, to, Clamp01(elapsed / duration)));
    }
}
