#include "engine/skeleton/AnimationTrack.h"

TrackEntry* AnimationTrack::Set(const Clip& clip, bool loop) {
    queue.clear();
    QueueChanged();
    Begin(std::make_shared<TrackEntry>(clip, loop, 0));
    return Current();
}

TrackEntry* AnimationTrack::Add(const Clip& clip, bool loop, float delay) {
    if (!current) return Set(clip, loop);
    TrackEntry* entry = queue.emplace_back(std::make_shared<TrackEntry>(clip, loop, delay)).get();
    QueueChanged();
    return entry;
}

void AnimationTrack::Clear() {
    Release();
    current.reset();
    playing = {};
    queue.clear();
    QueueChanged();
    SetFade({});
    clipChanged();
}

void AnimationTrack::Begin(std::shared_ptr<TrackEntry> entry) {
    // An entry that never ran was never seen, so the blend goes on from the one before it.
    if (current && playing.age > 0) SetFade({&current->Animation(), current->AnimationTime(), 1});
    // The empty clip is a clean cut, both ways.
    if (entry->AnimationEnd() == 0 || (fadeClip && fadeClip->length == 0)) SetFade({});
    Release();
    current = std::move(entry);
    playing = current->own;
    current->progress = &playing;
    clipChanged();
}

void AnimationTrack::Release() {
    if (!current) return;
    current->own = playing;
    current->progress = &current->own;
}

void AnimationTrack::PassDue() {
    const std::shared_ptr<TrackEntry> entry = current;
    while (entry == current) {
        // While the entry plays, its progress is the track's.
        if (const ClipEvent* event = playing.playhead.TakeEvent()) {
            entry->Event(*event);
        } else if (playing.playhead.TakeEnd()) {
            entry->isComplete = true;
            entry->Complete();
            if (entry == current && isQueued && queuedDelay <= 0) break;
        } else {
            if (IsNextDue()) break;
            return;
        }
    }
    if (entry == current) BeginNext();
}

void AnimationTrack::BeginNext() {
    std::shared_ptr<TrackEntry> next = std::move(queue.front());
    queue.erase(queue.begin());
    QueueChanged();
    Begin(std::move(next));
}

int AnimationTrack::StepsClear(float seconds, int most) const {
    const float step = seconds * playing.timeScale;
    if (!playing.playhead.GetClip() || !(step >= kShortestClearStep)) return 0;
    // Every step is taken later as it would have been, lap ends among them.
    if (LapsUnheard()) return most;
    float room = playing.playhead.TimeToDue();
    // A queued entry without a delay starts at the end of a lap, which is due anyway.
    if (isQueued && queuedDelay > 0) room = std::min(room, queuedDelay - playing.age);
    // The sums of the steps may round either way, by far less than a step over the few seconds of a lap.
    const float steps = room / step;
    if (!(steps > kClearMargin)) return 0;
    return steps >= static_cast<float>(most) + kClearMargin ? most : static_cast<int>(steps) - kClearMargin;
}

void AnimationTrack::AdvanceClear(float seconds, std::int64_t steps) {
    if (!playing.playhead.GetClip()) return;
    // Advance's sums, none of which depends on another.
    const float fadeStep = seconds / kBlendSeconds;
    float fade = fadeWeight;
    for (std::int64_t i = 0; i < steps && fade > 0; ++i) fade = std::max(0.0f, fade - fadeStep);
    fadeWeight = fade;
    // Planned by StepsClear, these steps pass an end only where the laps pass unheard.
    if (!playing.playhead.OnlyLaps()) return playing.playhead.Advance(seconds * playing.timeScale, steps, playing.age);
    if (playing.playhead.AdvanceLooping(seconds * playing.timeScale, steps, playing.age)) current->isComplete = true;
}
