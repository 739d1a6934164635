// The clip a skeleton is playing and those queued behind it.
#pragma once

#include <memory>

#include "engine/animation/Playhead.h"
#include "engine/base/Callback.h"

// One playing of a clip. Its listeners go with it: once it is replaced, nothing more is heard from it.
class TrackEntry final {
public:
    TrackEntry(const Clip& clip, bool loop, float delay) : playhead(clip, loop), delay(delay) {}

    const Clip& Animation() const { return *playhead.GetClip(); }
    // The clip's length, whatever the time scale.
    float AnimationEnd() const { return Animation().length; }
    float AnimationTime() const { return playhead.Time(); }
    // True once the first lap is over.
    bool IsComplete() const { return isComplete; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

private:
    friend class AnimationTrack;

    // What every frame reads comes first, to share a cache line.
    Playhead playhead;
    float delay;
    float age = 0;
    float timeScale = 1;
    bool isComplete = false;

public:
    Signal<const ClipEvent&> Event;
    // At the end of every lap.
    Signal<> Complete;
};

class AnimationTrack final {
public:
    // What is left of the clip before the current one, held at the moment it was replaced.
    struct Fade {
        const Clip* clip = nullptr;
        float time = 0;
        float weight = 0;
    };

    TrackEntry* Set(const Clip& clip, bool loop);
    // Starts `delay` seconds into the entry before it, or with no delay when that entry's lap ends.
    TrackEntry* Add(const Clip& clip, bool loop, float delay);
    void Clear();
    void Advance(float seconds);

    TrackEntry* Current() const { return current.get(); }
    const Fade& Fading() const { return fade; }

private:
    void Begin(std::shared_ptr<TrackEntry> entry);
    bool IsNextDue(const TrackEntry& entry) const;
    void BeginNext();
    void QueueChanged() { queuedDelay = queue.empty() ? 0 : queue.front()->delay; }

    // Shared, so that an entry outlives a listener of its own that replaces it.
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
    // The delay of the first queued entry, asked for in every frame: kept here, it is read without the entry.
    float queuedDelay = 0;
    Fade fade;
};
