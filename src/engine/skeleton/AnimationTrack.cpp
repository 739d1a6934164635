#include "engine/skeleton/AnimationTrack.h"

namespace {
constexpr float kBlendSeconds = 0.08f;
}  // namespace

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
    current.reset();
    queue.clear();
    QueueChanged();
    fade = {};
}

void AnimationTrack::Begin(std::shared_ptr<TrackEntry> entry) {
    // An entry that never ran was never seen, so the blend goes on from the one before it.
    if (current && current->age > 0) fade = {&current->Animation(), current->AnimationTime(), 1};
    // The empty clip is a clean cut, both ways.
    if (entry->AnimationEnd() == 0 || (fade.clip && fade.clip->length == 0)) fade = {};
    current = std::move(entry);
}

void AnimationTrack::Advance(float seconds) {
    if (!current) return;
    fade.weight = std::max(0.0f, fade.weight - seconds / kBlendSeconds);
    current->age += seconds * current->timeScale;
    current->playhead.Advance(seconds * current->timeScale);
    // Most frames pass nothing: no listener is called, so the entry needs no holding.
    if (!current->playhead.HasDue()) {
        if (IsNextDue(*current)) BeginNext();
        return;
    }

    const std::shared_ptr<TrackEntry> entry = current;
    while (entry == current) {
        if (const ClipEvent* event = entry->playhead.TakeEvent()) {
            entry->Event(*event);
        } else if (entry->playhead.TakeEnd()) {
            entry->isComplete = true;
            entry->Complete();
            if (entry == current && !queue.empty() && queuedDelay <= 0) break;
        } else {
            if (IsNextDue(*entry)) break;
            return;
        }
    }
    if (entry == current) BeginNext();
}

bool AnimationTrack::IsNextDue(const TrackEntry& entry) const {
    if (queue.empty()) return false;
    return queuedDelay > 0 ? entry.age >= queuedDelay : entry.playhead.IsFinished();
}

void AnimationTrack::BeginNext() {
    std::shared_ptr<TrackEntry> next = std::move(queue.front());
    queue.erase(queue.begin());
    QueueChanged();
    Begin(std::move(next));
}
