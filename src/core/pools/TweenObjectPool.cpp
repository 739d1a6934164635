/*
 * Keeps tweens in one map, held by the current engine, from a target's instance id to its tween.
 * Play and PlayBackwards both go through GetOrMake, which calls the factory only when the map
 * yields no valid tween.
 */
#include "core/pools/TweenObjectPool.h"

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/scene/Ref.h"

namespace {

struct KeptTweens {
    std::unordered_map<std::uint64_t, Tween> byInstanceId;
};

auto& Kept() {
    return Engine::Current().Service<KeptTweens>().byInstanceId;
}

// A kept tween that tests false is made anew, since IsTweener asks the tween itself and not
// whether an entry exists. A null target never reaches the factory and gives an empty tween.
Tween GetOrMake(const Object* target, const std::function<Tween()>& factory) {
    if (target && !TweenObjectPool::IsTweener(target)) Kept()[target->InstanceId()] = factory();
    return TweenObjectPool::GetTweener(target);
}

}  // namespace

Tween TweenObjectPool::Play(const Object* target, const std::function<Tween()>& factory, bool isRestart) {
    const Tween tween = GetOrMake(target, factory);
    if (isRestart || !tween.IsPlaying()) tween.Restart();
    return tween;
}

Tween TweenObjectPool::PlayBackwards(const Object* target, const std::function<Tween()>& factory, bool isRestart) {
    const Tween tween = GetOrMake(target, factory);
    if (isRestart || !tween.IsPlaying()) tween.PlayBackwards();
    return tween;
}

Tween TweenObjectPool::GetTweener(const Object* target) {
    const auto found = target ? Kept().find(target->InstanceId()) : Kept().end();
    return found == Kept().end() ? Tween() : found->second;
}

bool TweenObjectPool::IsTweener(const Object* target) {
    return static_cast<bool>(GetTweener(target));
}

void TweenObjectPool::Pause(const Object* target) {
    GetTweener(target).Pause();
}

void TweenObjectPool::Kill(const Object* target) {
    // The lookup needs the entry, so the tween is killed before the entry is erased.
    GetTweener(target).Kill();
    if (target) Kept().erase(target->InstanceId());
}
