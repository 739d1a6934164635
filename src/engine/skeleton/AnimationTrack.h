// The clip a skeleton is playing and those queued behind it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/animation/Playhead.h"
#include "engine/base/Callback.h"

// One playing of a clip. Its listeners go with it: once it is replaced, nothing more is heard from it.
class TrackEntry final {
public:
    TrackEntry(const Clip& clip, bool loop, float delay) : own{Playhead(clip, loop)}, delay(delay) {}
    // Its progress may point into itself.
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Clip& Animation() const { return *progress->playhead.GetClip(); }
    // The clip's length, whatever the time scale.
    float AnimationEnd() const { return Animation().length; }
    float AnimationTime() const { return progress->playhead.Time(); }
    // True once the first lap is over.
    bool IsComplete() const { return isComplete; }

    float TimeScale() const { return progress->timeScale; }
    void SetTimeScale(float scale) { progress->timeScale = scale; }

    Signal<const ClipEvent&> Event;
    // At the end of every lap.
    Signal<> Complete;

private:
    friend class AnimationTrack;

    // Where the entry stands in its clip, which every frame moves on.
    struct Progress {
        Playhead playhead;
        float age = 0;
        float timeScale = 1;
    };

    Progress own;
    // The entry's own, or while it plays, the track's: there it lies beside the rest of what the track reads in every
    // frame, so that a frame which passes nothing reads no entry.
    Progress* progress = &own;
    float delay;
    bool isComplete = false;
};

class AnimationTrack final {
public:
    // What is left of the clip before the current one, held at the moment it was replaced.
    struct Fade {
        const Clip* clip = nullptr;
        float time = 0;
        float weight = 0;
    };

    AnimationTrack() = default;
    // The playing entry points into its track.
    AnimationTrack(const AnimationTrack&) = delete;
    AnimationTrack& operator=(const AnimationTrack&) = delete;
    ~AnimationTrack() { Release(); }

    TrackEntry* Set(const Clip& clip, bool loop);
    // Starts `delay` seconds into the entry before it, or with no delay when that entry's lap ends.
    TrackEntry* Add(const Clip& clip, bool loop, float delay);
    void Clear();
    // Inline: nearly every skeleton steps in every frame, and most steps pass nothing.
    void Advance(float seconds) {
        if (!playing.playhead.GetClip()) return;
        // Most clips have long finished blending in: their frames need no division.
        if (fadeWeight > 0) fadeWeight = std::max(0.0f, fadeWeight - seconds / kBlendSeconds);
        playing.age += seconds * playing.timeScale;
        playing.playhead.Advance(seconds * playing.timeScale);
        // Most frames pass nothing: no listener is called, so the entry needs no holding.
        if (playing.playhead.HasDue()) return PassDue();
        if (IsNextDue()) BeginNext();
    }
    // At least how many of the next steps of `seconds` each, up to `most`, surely pass nothing (no event, no end, no
    // queued entry's start): those steps may be taken later, all at once.
    int StepsClear(float seconds, int most) const;
    // As that many calls of Advance(seconds) that each pass nothing (see StepsClear): the same sums, step by step,
    // kept in registers.
    void AdvanceClear(float seconds, std::int64_t steps);
    // Whether the ends of the playing clip pass unheard: it loops and has no events, its entry no listener, and
    // nothing is queued behind it. Its steps may then be taken later across its ends too.
    bool LapsUnheard() const {
        return current && !isQueued && playing.playhead.OnlyLaps() && current->Event.IsEmpty() &&
               current->Complete.IsEmpty();
    }

    TrackEntry* Current() const { return current.get(); }
    // The current entry's clip, or null without one, and its time scale: read from the track alone, since the states
    // of units and machines ask in every frame whether the clip is over, and most frames leave the entry unread.
    const Clip* CurrentClip() const { return playing.playhead.GetClip(); }
    float CurrentTimeScale() const { return playing.timeScale; }
    // Where the current entry stands in its clip, or 0 without one: as its AnimationTime, read from the track alone.
    float CurrentTime() const { return CurrentClip() ? playing.playhead.Time() : 0; }
    Fade Fading() const { return {.clip = fadeClip, .time = fadeTime, .weight = fadeWeight}; }

    // Whenever another entry starts playing, or none does any more: a state that waits for its clip's end rests
    // without asking in every frame, and is told here when the clip it waits for is replaced.
    Signal<>& ClipChanged() { return clipChanged; }

private:
    static constexpr float kBlendSeconds = 0.08f;
    // StepsClear's steps left before the due one, for the rounding of the sums of steps to get there; and the
    // shortest step it counts, below which that rounding could span them.
    static constexpr int kClearMargin = 2;
    static constexpr float kShortestClearStep = 1e-3f;

    // Hands out the events and ends that the last step passed, one at a time, to the playing entry's listeners.
    void PassDue();
    void Begin(std::shared_ptr<TrackEntry> entry);
    // Gives the playing entry its progress back, for as long as something else holds it.
    void Release();
    bool IsNextDue() const {
        if (!isQueued) return false;
        return queuedDelay > 0 ? playing.age >= queuedDelay : playing.playhead.IsFinished();
    }
    void BeginNext();
    void QueueChanged() {
        isQueued = !queue.empty();
        queuedDelay = isQueued ? queue.front()->delay : 0;
    }
    void SetFade(const Fade& fade) {
        fadeClip = fade.clip;
        fadeTime = fade.time;
        fadeWeight = fade.weight;
    }

    // What a frame that passes nothing reads, together at the start: its skeleton keeps them on one cache line with
    // its own. Without a current entry the playhead has no clip.
    TrackEntry::Progress playing;
    float fadeWeight = 0;
    // Whether entries are queued, and the first one's delay, asked for in every frame: kept here, they are read
    // without the queue.
    float queuedDelay = 0;
    bool isQueued = false;
    // Shared, so that an entry outlives a listener of its own that replaces it.
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
    const Clip* fadeClip = nullptr;
    float fadeTime = 0;
    // Called seldom, so it lies after all that a step reads.
    Signal<> clipChanged;
};
