// The clip a skeleton is playing and those queued behind it.
#pragma once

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
    void Advance(float seconds);

    TrackEntry* Current() const { return current.get(); }
    // The current entry's clip, or null without one, and its time scale: read from the track alone, since the states
    // of units and machines ask in every frame whether the clip is over, and most frames leave the entry unread.
    const Clip* CurrentClip() const { return current ? playing.playhead.GetClip() : nullptr; }
    float CurrentTimeScale() const { return playing.timeScale; }
    // Where the current entry stands in its clip, or 0 without one: as its AnimationTime, read from the track alone.
    float CurrentTime() const { return current ? playing.playhead.Time() : 0; }
    const Fade& Fading() const { return fade; }

private:
    void Begin(std::shared_ptr<TrackEntry> entry);
    // Gives the playing entry its progress back, for as long as something else holds it.
    void Release();
    bool IsNextDue() const;
    void BeginNext();
    void QueueChanged() { queuedDelay = queue.empty() ? 0 : queue.front()->delay; }

    // Shared, so that an entry outlives a listener of its own that replaces it.
    std::shared_ptr<TrackEntry> current;
    TrackEntry::Progress playing;
    std::vector<std::shared_ptr<TrackEntry>> queue;
    // The delay of the first queued entry, asked for in every frame: kept here, it is read without the entry.
    float queuedDelay = 0;
    Fade fade;
};
