// The inside of a tween, shared by its handles and the list of playing tweens.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tweens/Tween.h"

class Node;

struct TweenState : std::enable_shared_from_this<TweenState> {
    // Wide enough for a colour.
    using Value = glm::vec4;

    bool IsAlive() const { return !isKilled && (!target || targetLife.IsAlive()); }
    void Play();
    void Advance(float seconds);
    void Apply();
    // Writes now, or owes while nothing draws if only seen.
    void Write();
    // Writes what a look left waiting.
    void Settle();
    // An endless look that nothing calls back at each step may wait off the list while nothing draws, or while what
    // it moves is out of sight: its time is then the tweens' clock since it left (see PlayingTweens::parked).
    bool CanPark() const { return isLook && loops == Tween::kForever && !isBackwards && hasValues && !onUpdate; }
    // Whether what it moves shows in a drawn frame; one that moves anything but a node's or a graphic's own look
    // always does.
    bool IsInSight() const;
    // Parks one whose target is out of sight: drawn frames leave it waiting too, until its target comes into sight.
    void ParkUnseen();
    // No longer waits for sight; true if it did.
    bool StopWaitingForSight();
    // Brings a parked one's time up to now.
    void CatchUpParked();
    // Back on the list, for whoever changes how it plays.
    void Unpark();

    // What each step reads comes first, to share a cache line: the list of playing tweens is walked every frame.
    const Object* target = nullptr;
    Lifeline targetLife;
    double elapsed = 0;  // The delay included.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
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
    bool isParked = false;
    // Parked while its target is out of sight: no settling writes it until it comes into sight.
    bool isUnseen = false;
    // Whether a settling in sight is owed to it (see Looks::OweInSight).
    bool isOwedInSight = false;
    // The tweens' clock when it was parked, or last caught up.
    double parkedAt = 0;
    // The node whose drawing alone shows what it writes, for a tween of a node's or a graphic's own look; null for any
    // other, which never waits for sight.
    const Node* shownBy = nullptr;
    // When it joined the list: the list keeps this order.
    std::uint64_t order = 0;

    Value start{};
    Value end{};
    std::function<Value()> read;
    // Takes the value between start and end, and the eased progress that gave it.
    std::function<void(Value, float)> write;
    std::function<float(float)> curve;
    // In place of `write`, for a look worked out from its own time: takes the seconds played, its delay left out.
    std::function<void(double)> writeAge;
    std::function<void()> onStart, onUpdate, onComplete, onRewind;
};

// In the order they began to play.
struct PlayingTweens {
    std::vector<std::shared_ptr<TweenState>> list;
    // Whether one may have stopped since the last step, by a pause or a rewind; a step notices those that end or die
    // by itself, and takes them off the list. Most steps stop none, and skip that walk.
    bool hasGaps = false;
    // Whether the looks are owed a settling of the list: each tween that owes is settled there, where it still is,
    // since one that leaves the list writes what it owes first.
    bool isOwing = false;
    // The seconds of all steps so far, summed as a tween sums its own: a tween made now has played, at a later
    // moment, the difference of the two clocks.
    double clock = 0;
    // How many have joined the list.
    std::uint64_t joined = 0;
    // How many of the parked wait for sight (see TweenState::isUnseen).
    std::size_t unseen = 0;
    // Endless looks waiting off the list while nothing draws, counted as listed: they cost a step nothing, and each
    // settling of the looks writes them as they stand then. Drawing takes them back, in their order. Those whose
    // target is out of sight wait here through drawn frames too, unwritten, until it comes into sight.
    std::vector<std::shared_ptr<TweenState>> parked;

    static void NoteGap(const TweenState& state);
    // A look of the list owes its last value.
    static void Owe();
    void Settle();
    // Takes back those parked whose target is in sight.
    void Unpark();
};
