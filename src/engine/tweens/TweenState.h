// The inside of a tween, shared by its handles and the list of playing tweens.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/tweens/Tween.h"

struct TweenState : std::enable_shared_from_this<TweenState> {
    // Wide enough for a colour.
    using Value = glm::vec4;

    bool IsAlive() const { return !isKilled && (!target || targetLife.IsAlive()); }
    void Play();
    void Advance(float seconds);
    void Apply();
    // Writes what a look left waiting.
    void Settle();

    const Object* target = nullptr;
    Lifeline targetLife;
    std::function<Value()> read;
    // Takes the value between start and end, and the eased progress that gave it.
    std::function<void(Value, float)> write;
    Value start{};
    Value end{};

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    std::function<float(float)> curve;
    std::function<void()> onStart, onUpdate, onComplete, onRewind;

    double elapsed = 0;  // The delay included.
    bool isPunch = false;
    bool isRelative = false;
    bool hasValues = false;
    bool hasStarted = false;
    bool isPlaying = false;
    bool isBackwards = false;
    bool isListed = false;
    bool isKilled = false;
    // Only seen (see Tween::SetLook), and its last value not yet written.
    bool isLook = false;
    bool isOwed = false;
};

// In the order they began to play.
struct PlayingTweens {
    std::vector<std::shared_ptr<TweenState>> list;
};
