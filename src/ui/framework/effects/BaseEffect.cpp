/*
 * Plays a sound and keeps the end action; End, called directly or by the wait set in EndAfter,
 * hides the effect and fires that action.
 */
#include "ui/framework/effects/BaseEffect.h"

#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"
#include "flow/states/BaseGameState.h"

void BaseEffect::Play(Method::FunctionVoid onEnd) {
    Initialize();
    endAction = std::move(onEnd);
    if (!playSoundName.empty()) SoundManager::OnPlay(playSoundGameState, playSoundName);
}

void BaseEffect::End() {
    // The action runs last: it may return this effect to its pool and play it again.
    const Method::FunctionVoid onEnd = std::exchange(endAction, nullptr);
    // Hidden first, or an effect replayed by the action would be switched off again.
    SetActive(false);
    if (onEnd) onEnd();
}

void BaseEffect::Bind(Binder& bind) {
    bind.Value("playSound", playSoundName);
    if (bind.Has("state")) BindGameState(bind, playSoundGameState);
}

void BaseEffect::OnDisable() {
    if (!ActiveSelf()) endWatcher.Kill();
}

void BaseEffect::EndAfter(Wait wait) {
    // Only the latest wait may end the effect.
    endWatcher.Kill();
    endWatcher = Run(AwaitEnd(std::move(wait)));
}

Routine BaseEffect::AwaitEnd(Wait wait) {
    co_await wait;
    End();
}
