// Keeps one tween for each target and replays it, so that it always starts from the value it first found.
#pragma once

#include <functional>

#include "engine/tweens/Tween.h"

class Object;

namespace TweenObjectPool {

/// Makes the target's tween with `factory` if it has none, then restarts it unless it is playing and not `isRestart`.
Tween Play(const Object* target, const std::function<Tween()>& factory, bool isRestart = true);
/// As Play, but backwards from where the tween stands.
Tween PlayBackwards(const Object* target, const std::function<Tween()>& factory, bool isRestart = true);

/// Empty when none is kept.
Tween GetTweener(const Object* target);
bool IsTweener(const Object* target);
void Pause(const Object* target);
/// Stops the tween without completing it, and forgets it.
void Kill(const Object* target);

}  // namespace TweenObjectPool
