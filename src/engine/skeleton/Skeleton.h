// An animated cut-out figure, in the world or in the UI, standing on its node's pivot. Time and events always
// advance; the pose is worked out only when it is drawn or asked for. Tint and alpha are those of Graphic.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Graphic.h"
#include "engine/skeleton/SkeletonPose.h"

class Skeleton final : public Graphic {
public:
    static constexpr std::size_t kCacheLine = 64;

    const SkeletonData* Data() const { return data; }
    // Starts afresh, even with the same data: default skin, no attachments, the template's clip. Null shows nothing.
    // Bones and slots found before must be found again; a clip found before stands for the new one of its name.
    void SetData(const SkeletonData* newData);

    // Each gives null for an unknown name, quietly.
    const Clip* FindAnimation(std::string_view name) const { return data ? data->FindAnimation(name) : nullptr; }
    const Bone* FindBone(std::string_view name) const { return data ? data->FindBone(name) : nullptr; }
    const Slot* FindSlot(std::string_view name) const { return data ? data->FindSlot(name) : nullptr; }

    // --- Clips. An entry is valid until it is replaced. An unknown clip is reported, changes nothing and gives null.
    // ---

    TrackEntry* SetAnimation(std::string_view name, bool loop);
    TrackEntry* SetAnimation(const Clip* clip, bool loop);
    // Starts `delay` seconds into the clip before it, or with no delay when that clip ends.
    TrackEntry* AddAnimation(std::string_view name, bool loop, float delay = 0);
    TrackEntry* AddAnimation(const Clip* clip, bool loop, float delay = 0);
    // The rest pose as a clip of no length.
    TrackEntry* SetEmptyAnimation();
    TrackEntry* AddEmptyAnimation();
    // Drops every entry with its listeners, and goes back to the rest pose.
    void ClearTrack();
    // The entry playing, which its caller may retime.
    TrackEntry* Current();
    const AnimationTrack& Track() const {
        CatchUpRest();
        return track;
    }
    // The playing clip and its entry's time scale, which only a step that passes something changes: asked in every
    // frame by the states that wait for a clip's end, they are read without the steps a resting skeleton owes.
    const Clip* PlayingClip() const { return track.CurrentClip(); }
    float PlayingTimeScale() const { return track.CurrentTimeScale(); }
    // Told whenever the playing clip is replaced or stopped (see AnimationTrack::ClipChanged).
    Signal<>& ClipChanged() { return track.ClipChanged(); }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);
    void SetFreeze(bool freeze);

    // --- Looks ---

    bool HasSkin(std::string_view name) const { return data && data->FindSkin(name); }
    std::string_view SkinName() const { return skin ? skin->name : std::string_view(); }
    // Takes off all attachments. "" is the default skin; an unknown one is reported and leaves the skin as it is.
    void SetSkin(std::string_view name);

    // Shows the sprite, or with null nothing, in place of what the skin has there.
    void SetAttachment(const Slot& slot, const Sprite* sprite);
    const Sprite* Shown(const Slot& slot) const;

    // -1 mirrors the figure without touching its node.
    float ScaleX() const { return scaleX; }
    void SetScaleX(float scale) {
        if (std::exchange(scaleX, scale) != scale) Changed();
    }

    // Blends the whole figure toward a colour, from 0 (not at all) to 1.
    Color FillColor() const { return fillColor; }
    void SetFillColor(Color newColor) { fillColor = newColor; }
    float FillPhase() const { return fillPhase; }
    void SetFillPhase(float phase) { fillPhase = phase; }

    // In the node's space, the mirroring included.
    Affine BoneTransform(const Bone& bone) const;
    Vec2 BonePosition(const Bone& bone) const { return BoneTransform(bone).origin; }

    Rect WorldBounds() const override;
    void Draw(Painter& painter) override;
    void Expect() const override;
    // Its pose moves with the clip.
    bool HasSteadyLook() const override { return false; }

private:
    // Steps that pass nothing, in frames that nobody draws, may wait: a skeleton so rests out of the walk until the
    // step before its next event, end or queued clip, at most this many, and takes them when it is read or woken.
    static constexpr int kMostStepsResting = 64;
    // Fewer are not worth leaving the walk for.
    static constexpr int kFewestStepsResting = 3;

    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    // After a step in a frame not drawn: rests while the next steps of that length pass nothing.
    void RestWhileClear();
    // Takes the steps that the walk passed it by, up to the walk `passed`.
    void TakeStepsMissed(std::int64_t passed) const;
    void CatchUpRest() const {
        if (isResting) TakeStepsMissed(WalksPassed(FramePhase::Animate));
    }
    // Back into the walk, with every step it missed taken, before anything changes the length of its steps or what
    // they would pass.
    void Wake();

    void PlayDefault();
    const Clip* Require(std::string_view clipName) const;
    Affine Mirror() const { return {{scaleX, 0}, {0, 1}, {}}; }
    SkeletonPose& Pose() const;

    // One bone worked out alone, kept with all it came from, compared bit for bit: the heroes that shoot in one frame
    // all aim at the same monster's head.
    struct LoneBone {
        const SkeletonData* data = nullptr;
        const Clip* clip = nullptr;
        const Clip* fadeClip = nullptr;
        std::size_t index = 0;
        // The clip's time, the fading clip's time and the fade's weight, as bits.
        std::array<std::uint32_t, 3> moments{};
        Affine placed;

        const Affine& Of(const SkeletonData& from, const AnimationTrack& track, std::size_t bone);
    };

    // What every frame's step reads and writes comes first, on a cache line of its own with the start of the track:
    // the scene fetches a component's header ahead of its step, and then a step that passes nothing reads one line.
    alignas(kCacheLine) float timeScale = 1;
    bool isFrozen = false;
    // Whether `pose` holds the track's present pose; every step clears it.
    mutable bool isPosed = false;
    // Out of the walk (see RestWhileClear): whoever reads the track first has it take the steps it missed, so the
    // track is mutable as the pose is.
    mutable bool isResting = false;
    mutable AnimationTrack track;
    const SkeletonData* data = nullptr;
    const Skin* skin = nullptr;
    // What SetAttachment put on, one for each slot that has been given one (null shows nothing there): a few of a
    // figure's slots, which posing reads all of in every frame, in a line or two of their own.
    struct Attachment {
        std::size_t slot = 0;
        const Sprite* sprite = nullptr;
    };
    std::vector<Attachment> attachments;
    std::string defaultClip;
    bool defaultLoops = true;
    float scaleX = 1;
    Color fillColor;
    float fillPhase = 0;
    mutable SkeletonPose pose;
    mutable LoneBone lone;
    // While it rests: the walks of its phase whose steps it has taken, and the length of each.
    mutable std::int64_t stepsTaken = 0;
    float restingStep = 0;
};
