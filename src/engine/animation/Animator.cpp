#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/animation/ClipLibrary.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Resting.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Animator);

void Animator::Bind(Binder& bind) {
    std::string set;
    bind.Value("clips", set);
    bind.Value("play", defaultState);
    bind.Value("speed", speed);
    clips = ClipLibrary::Current().Find(set);
    if (!clips) bind.Fail(fmt::format("no set of clips is called '{}'", set));
    if (!defaultState.empty() && !HasState(defaultState)) bind.Fail(fmt::format("'{}' has no '{}'", set, defaultState));
}

void Animator::OnEnable() {
    if (!std::exchange(isAwaitingEnable, false) && !defaultState.empty()) Play(defaultState);
}

void Animator::SetSpeed(float newSpeed) {
    CatchUpRest();
    speed = newSpeed;
}

void Animator::OnDisable() {
    CatchUp();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const Clip* clip = clips ? FindClip(*clips, state) : nullptr;
    if (!clip) return Diagnostics::ReportMissing("clip", fmt::format("{} of {}", state, GetNode()->Name()));
    // The nodes that the new clip leaves alone keep the old one's pose as it stands now.
    CatchUp();
    ++playCount;
    isAwaitingEnable = !IsRunning();
    playhead = Playhead(*clip, clip->loops, Clamp01(normalizedTime) * clip->length);
    trackTargets.clear();
    for (const ClipTrack& track : clip->tracks) trackTargets.push_back(TargetIndex(track.target));
    isPosedAlways = !clip->events.empty() ||
                    std::ranges::any_of(clip->tracks, [](const ClipTrack& track) { return bool(track.active); });
    Pose();
}

std::string_view Animator::StateName() const {
    return playhead.GetClip() ? playhead.GetClip()->name : std::string_view();
}

float Animator::StateLength() const {
    return playhead.GetClip() ? playhead.GetClip()->length : 0;
}

float Animator::NormalizedTime() {
    CatchUpRest();
    return playhead.GetClip() ? playhead.Time() / StateLength() : 0;
}

void Animator::Animate() {
    if (!IsPlaying()) return;
    const unsigned play = playCount;
    const auto isInterrupted = [&] { return play != playCount || !IsRunning(); };

    playhead.Advance(Time::DeltaTime() * speed);
    // Every pose is taken whole from the clip's time, so that one taken late is the one that each step would leave.
    const bool waits = MayWait();
    do {
        if (waits) {
            if (!std::exchange(isPoseOwed, true)) OwePose();
        } else {
            Pose();
        }
        while (!isInterrupted()) {
            const ClipEvent* event = playhead.TakeEvent();
            if (!event) break;
            GetNode()->Invoke(event->name, event->value);
        }
        if (isInterrupted()) return;
    } while (playhead.TakeEnd());
    if (playhead.IsFinished() && !playhead.GetClip()->next.empty()) return Play(playhead.GetClip()->next);
    if (!waits || Looks::AreDrawn() || !playhead.GetClip()->loops) return;
    // Until the looks are settled its steps only move the playhead, which nothing reads unasked.
    stepsTaken = WalksPassed(FramePhase::Animate);
    isResting = true;
    Rest(FramePhase::Animate);
    Resting::Join(*this, &Animator::RouseFromRest);
}

void Animator::CatchUpRest() {
    if (!isResting) return;
    for (const std::int64_t passed = WalksPassed(FramePhase::Animate); stepsTaken < passed; ++stepsTaken) {
        StepResting();
    }
}

// A step of Animate for an endless clip without events or switches whose pose waits, and is already owed.
void Animator::StepResting() {
    playhead.Advance(Time::DeltaTime() * speed);
    do {
        while (playhead.TakeEvent()) {
        }
    } while (playhead.TakeEnd());
}

void Animator::RouseFromRest(Component& component) {
    auto& animator = static_cast<Animator&>(component);
    if (!animator.isResting) return;
    animator.CatchUpRest();
    animator.isResting = false;
    animator.Rouse(FramePhase::Animate);
}

std::size_t Animator::TargetIndex(std::string_view path) {
    const auto known = std::ranges::find(targets, path, &Target::path);
    if (known != targets.end()) return known - targets.begin();

    if (Node* found = path == "." ? GetNode() : GetNode()->Find(path)) {
        targets.push_back({path, found, found->AnchoredPosition(), found->LocalRotation(), found->LocalScale()});
    } else {
        Diagnostics::ReportMissing("animated node", fmt::format("{} of {}", path, GetNode()->Name()));
        targets.push_back({path, nullptr});
    }
    return targets.size() - 1;
}

void Animator::OwePose() {
    // In drawn frames it is out of sight, and the first settling that finds it in sight takes the pose, whatever
    // brought it there: culling, a list that shows it again, and so on. One such debt at a time, however often it is
    // played out of sight meanwhile.
    if (Looks::AreDrawn()) {
        if (std::exchange(isOwedInSight, true)) return;
        return Looks::OweInSight(*GetNode(), GetLifeline(), [this, life = GetLifeline()] {
            if (!life.IsAlive()) return;
            isOwedInSight = false;
            CatchUp();
        });
    }
    auto settle = [this, life = GetLifeline()] {
        if (life.IsAlive()) CatchUp();
    };
    // A label below moves with the pose, and the check of the labels on screen must find it where a frame would show
    // it; a pose with none below is only seen.
    if (GetNode()->GetComponentInChildren<Text>()) return Looks::Owe(std::move(settle));
    Looks::OweSight(std::move(settle));
}

void Animator::CatchUp() {
    // Back in the walk, its next step owes its pose again, as though it had never rested.
    RouseFromRest(*this);
    if (std::exchange(isPoseOwed, false) && playhead.GetClip()) Pose();
}

bool Animator::MayWait() const {
    return !isPosedAlways && !Looks::AreSeen(*GetNode());
}

void Animator::Pose() {
    isPoseOwed = false;
    // Switching a node on or off runs its hooks, which may play another state.
    const unsigned play = playCount;
    for (std::size_t i = 0; play == playCount && i < trackTargets.size(); ++i) {
        Apply(playhead.GetClip()->tracks[i], targets[trackTargets[i]], playhead.Time());
    }
}

void Animator::Apply(const ClipTrack& track, const Target& target, float time) {
    Node* moved = target.node;
    if (!moved) return;
    if (track.x || track.y) {
        const Vec2 now = moved->AnchoredPosition();
        moved->SetAnchoredPosition({track.x ? target.position.x + track.x.At(time) : now.x,
                                    track.y ? target.position.y + track.y.At(time) : now.y});
    }
    if (track.rotation) moved->SetLocalRotation(target.rotation + track.rotation.At(time));
    if (track.scale) moved->SetLocalScale(target.scale * track.scale.At(time));
    if (track.alpha) moved->SetAlpha(Clamp01(track.alpha.At(time)));
    if (track.color && moved->GetGraphic()) moved->GetGraphic()->SetColor(track.color.At(time));
    if (Image* image = track.sprite ? moved->GetComponent<Image>() : nullptr)
        image->SetSprite(track.sprite.StepAt(time));
    if (track.active) moved->SetActive(track.active.StepAt(time));
}
