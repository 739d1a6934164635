#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/base/Diagnostics.h"
#include "engine/base/Fetch.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"

REGISTER_COMPONENT(Skeleton);

namespace {
// How far a clip or an attachment may take a picture beyond the figure at rest.
constexpr float kReach = 320;

const Clip kEmptyClip;
}  // namespace

void Skeleton::Bind(Binder& bind) {
    Graphic::Bind(bind);
    std::string name;
    std::string skinName;
    bind.Value("skeleton", name);
    bind.Value("skin", skinName);
    bind.Value("animation", defaultClip);
    bind.Value("loop", defaultLoops);
    bind.Value("time-scale", timeScale);
    bind.Value("scale-x", scaleX);
    SetData(Skeletons::Find(name));
    SetSkin(skinName);
}

void Skeleton::OnEnable() {
    if (!track.Current()) PlayDefault();
}

void Skeleton::OnDisable() {
    // Switched off, it takes no more steps: those it missed until now are taken. Its entry may stay listed, should it
    // be switched on again before the list closes its gaps, and then steps in every frame.
    Wake();
}

void Skeleton::Animate() {
    if (isFrozen || !track.CurrentClip()) return;
    // Woken by its time: the walk passed it by in the frames before this one.
    if (std::exchange(isResting, false)) TakeStepsMissed(WalksPassed(FramePhase::Animate) - 1);
    // Before as well as after: a listener must not be given the pose that was last drawn.
    isPosed = false;
    track.Advance(Time::DeltaTime() * timeScale);
    isPosed = false;
    if (!Looks::AreDrawn()) RestWhileClear();
}

void Skeleton::RestWhileClear() {
    // The step's listeners may have stopped it, frozen it or retimed it.
    const float seconds = Time::DeltaTime() * timeScale;
    if (isFrozen || !track.CurrentClip() || !IsRunning() || !(seconds > 0)) return;
    const int clear = track.StepsClear(seconds, kMostStepsResting);
    if (clear < kFewestStepsResting) return;
    stepsTaken = WalksPassed(FramePhase::Animate);
    restingStep = seconds;
    isResting = true;
    // The engine's clock moves on by the same length every frame until the time scale changes, which wakes it: the
    // walk passes it by in the next `clear` frames, and steps it in the one after.
    const double frame = static_cast<double>(Time::Scale()) / Time::kFramesPerSecond;
    RestUntil(FramePhase::Animate, Time::Now() + (clear + 0.5) * frame);
}

void Skeleton::TakeStepsMissed(std::int64_t passed) const {
    if (stepsTaken >= passed) return;
    // Each of the missed steps had the length of the one before its rest: any change of the skeleton's time scales
    // wakes it first, and the engine's wakes it for the next frame.
    track.AdvanceClear(restingStep, passed - stepsTaken);
    stepsTaken = passed;
    isPosed = false;
}

void Skeleton::Wake() {
    if (!isResting) return;
    CatchUpRest();
    isResting = false;
    Rouse(FramePhase::Animate);
}

TrackEntry* Skeleton::Current() {
    Wake();
    return track.Current();
}

void Skeleton::SetTimeScale(float scale) {
    Wake();
    timeScale = scale;
}

void Skeleton::SetFreeze(bool freeze) {
    Wake();
    isFrozen = freeze;
}

void Skeleton::SetData(const SkeletonData* newData) {
    Wake();
    data = newData;
    Changed();
    skin = nullptr;
    SetSkin({});
    ClearTrack();
    PlayDefault();
}

void Skeleton::PlayDefault() {
    if (data && !defaultClip.empty()) SetAnimation(defaultClip, defaultLoops);
}

const Clip* Skeleton::Require(std::string_view clipName) const {
    const Clip* clip = FindAnimation(clipName);
    if (!clip)
        Diagnostics::ReportMissing("clip", fmt::format("{} of {}", clipName, data ? data->name : GetNode()->Name()));
    return clip;
}

TrackEntry* Skeleton::SetAnimation(std::string_view name, bool loop) {
    Wake();
    const Clip* clip = Require(name);
    isPosed = false;
    return clip ? track.Set(*clip, loop) : nullptr;
}

TrackEntry* Skeleton::SetAnimation(const Clip* clip, bool loop) {
    return clip ? SetAnimation(clip->name, loop) : nullptr;
}

TrackEntry* Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
    Wake();
    const Clip* clip = Require(name);
    isPosed = false;
    return clip ? track.Add(*clip, loop, delay) : nullptr;
}

TrackEntry* Skeleton::AddAnimation(const Clip* clip, bool loop, float delay) {
    return clip ? AddAnimation(clip->name, loop, delay) : nullptr;
}

TrackEntry* Skeleton::SetEmptyAnimation() {
    Wake();
    isPosed = false;
    return track.Set(kEmptyClip, false);
}

TrackEntry* Skeleton::AddEmptyAnimation() {
    Wake();
    return track.Add(kEmptyClip, false, 0);
}

void Skeleton::ClearTrack() {
    Wake();
    track.Clear();
    isPosed = false;
}

void Skeleton::SetSkin(std::string_view name) {
    if (!data) return;
    if (const Skin* found = name.empty() ? &data->skins.front() : data->FindSkin(name)) {
        skin = found;
    } else {
        Diagnostics::ReportMissing("skin", fmt::format("{} of {}", name, data->name));
    }
    attachments.clear();
    isPosed = false;
    // The skin's bounds are the figure's.
    Changed();
}

void Skeleton::SetAttachment(const Slot& slot, const Sprite* sprite) {
    const std::size_t index = &slot - data->slots.data();
    if (index >= data->slots.size()) throw std::out_of_range("the slot belongs to another skeleton: " + slot.name);
    const auto found = std::ranges::find(attachments, index, &Attachment::slot);
    if (found == attachments.end()) {
        attachments.push_back({index, sprite});
    } else {
        found->sprite = sprite;
    }
    isPosed = false;
}

const Sprite* Skeleton::Shown(const Slot& slot) const {
    const SkeletonPose::Look& look = Pose().SlotAt(&slot - data->slots.data());
    return look.isShown ? look.sprite : nullptr;
}

Affine Skeleton::BoneTransform(const Bone& bone) const {
    CatchUpRest();
    const std::size_t index = &bone - data->bones.data();
    // Followers ask for their bone every frame, drawn or not: without a pose at hand, only that bone is worked out.
    return Mirror() * (isPosed ? pose.BoneAt(index) : lone.Of(*data, track, index));
}

const Affine& Skeleton::LoneBone::Of(const SkeletonData& from, const AnimationTrack& track, std::size_t bone) {
    const AnimationTrack::Fade fade = track.Fading();
    const std::array now{std::bit_cast<std::uint32_t>(track.CurrentTime()), std::bit_cast<std::uint32_t>(fade.time),
                         std::bit_cast<std::uint32_t>(fade.weight)};
    const bool isKept =
        data == &from && clip == track.CurrentClip() && fadeClip == fade.clip && index == bone && moments == now;
    if (isKept) return placed;
    placed = SkeletonPose::BoneAlone(from, track, bone);
    data = &from;
    clip = track.CurrentClip();
    fadeClip = fade.clip;
    index = bone;
    moments = now;
    return placed;
}

SkeletonPose& Skeleton::Pose() const {
    CatchUpRest();
    if (std::exchange(isPosed, true)) return pose;
    pose.Compute(*data, *skin, track);
    // In any order: each sets its own slot's sprite, and may only hide another.
    for (const Attachment& attachment : attachments) {
        pose.SlotAt(attachment.slot).sprite = attachment.sprite;
        const int hidden = data->slots[attachment.slot].hides;
        if (attachment.sprite && hidden != kNoIndex) pose.SlotAt(hidden).isShown = false;
    }
    return pose;
}

Rect Skeleton::WorldBounds() const {
    return (GetNode()->ToWorld() * Mirror()).Bounds(skin ? skin->bounds.Grown(kReach) : Rect{});
}

void Skeleton::Expect() const {
    if (!data) return;
    CatchUpRest();
    pose.Expect(*data, track);
    // Posing goes through them all, and they lie apart from the rest of the figure.
    Fetch::All(attachments);
}

void Skeleton::Draw(Painter& painter) {
    if (!data) return;
    const Affine toWorld = GetNode()->ToWorld() * Mirror();
    SkeletonPose& posed = Pose();
    // The parts' sprites lie all over memory: they are fetched together, ahead of the drawing that reads them.
    for (std::size_t i = 0; i < data->slots.size(); ++i) __builtin_prefetch(posed.SlotAt(i).sprite);
    const Color color = GetColor();
    const Color fill = fillColor.WithAlpha(fillPhase);
    std::vector<FigurePart>& parts = FigureParts();
    parts.clear();
    for (std::size_t i = 0; i < data->slots.size(); ++i) {
        const SkeletonPose::Look& look = posed.SlotAt(i);
        if (!look.sprite || !look.isShown || look.alpha <= 0) continue;
        const Slot& slot = data->slots[i];
        const Color tint = color * look.color.WithAlpha(look.color.a * look.alpha);
        parts.push_back({look.sprite, toWorld * posed.BoneAt(slot.bone) * slot.offset, {tint, fill, slot.isAdditive}});
    }
    painter.DrawFigure(parts);
}
