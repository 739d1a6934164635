/*
 * Starts one white fade through UIManager and hangs the caller's callbacks on its stages.
 */
#include "modes/ModeFade.h"

#include "ui/framework/overlays/UIFade.h"
#include "ui/screens/main/UIManager.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kCoveredSeconds = 0.6f;

}  // namespace

namespace ModeFade {

void Play(std::function<void()> onCovered, std::function<void()> onUncovering) {
    UIFade* fade = UIManager::Instance()->ShowFade(kFadeInSeconds, kFadeOutSeconds, kCoveredSeconds, 1, 1, 1);
    fade->OnFadeInCallback(std::move(onCovered));
    // The default is an empty function, and calling an empty std::function throws, so it is
    // registered only when given.
    if (onUncovering) fade->OnWaitCallback(std::move(onUncovering));
}

}  // namespace ModeFade
