// A handle to a change over time. A tween plays as soon as it is made (see Tweens.h) and reads its start value when
// its delay is over. For as long as a handle is held it can be played again; otherwise it is freed when it stops.
#pragma once

#include <functional>
#include <memory>

#include "engine/tweens/Ease.h"

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

// Every operation is harmless on an empty or killed handle.
class Tween final {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    // True once a tween was assigned, even after it has ended.
    explicit operator bool() const { return state != nullptr; }

    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value.
    Tween SetRelative() const;
    // Only seen: nothing in play reads what it moves, so that through frames not drawn it may leave its target as it
    // was until the looks are settled (see Looks). Its callbacks keep their moments, and its end is always written.
    Tween SetLook() const;
    // Starts from this value instead of the one found.
    Tween From(Vec2 value) const;
    Tween From(float value) const { return From(Vec2(value)); }

    // Each replaces the callback set before.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    // Runs when backward play reaches the start.
    Tween OnRewind(std::function<void()> callback) const;

    // Seconds played, its delay included; none for an empty handle.
    double Elapsed() const;
    bool IsPlaying() const;
    void Play() const;
    void PlayBackwards() const;
    void Pause() const;
    // Plays again, delay included, from the start value of the first play.
    void Restart() const;
    // Goes back to that start value and pauses.
    void Rewind() const;
    // Stops for good where it is; no callback runs.
    void Kill() const;
    // Takes a tween just made to where it would stand had it played `seconds` already, short of its end: it starts
    // if that is past its delay, and writes what it shows then, or owes it while nothing draws if it is only seen; no
    // other callback runs. For a look made late, for something that waited unseen as a record.
    void CatchUp(double seconds) const;

private:
    std::shared_ptr<TweenState> state;
};
