#include "engine/skeleton/SkeletonPose.h"

#include <functional>

#include "engine/base/Fetch.h"

namespace {
constexpr float kFullTurn = 360;

// Null for no clip and for the empty one, which belongs to no skeleton: told by its place alone, so that the clip
// itself, which lies apart from what posing reads, is not read.
const ClipChannels* ChannelsOf(const SkeletonData& data, const Clip* clip) {
    const std::less<const Clip*> before;
    if (!clip || before(clip, data.clips.data()) || !before(clip, data.clips.data() + data.clips.size()))
        return nullptr;
    return &data.channels[clip - data.clips.data()];
}

template <class T>
T ValueAt(const std::vector<typename Curve<T>::Key>& keys, const ClipChannels::Channel& channel, float time) {
    return Curve<T>::At(std::span(keys).subspan(channel.first, channel.count), time);
}

Placement Blend(const Placement& from, const Placement& to, float t) {
    // The short way round, so that a finished somersault does not unwind.
    const float turn = std::remainder(to.rotation - from.rotation, kFullTurn);
    return {Lerp(from.position, to.position, t), from.rotation + turn * t, Lerp(from.scale, to.scale, t)};
}

// A clip's track on a bone changes the rest placement where the track has keys.
void Move(Placement& placement, const Placement& rest, const ClipTrack& track, float time) {
    if (track.x) placement.position.x = rest.position.x + track.x.At(time);
    if (track.y) placement.position.y = rest.position.y + track.y.At(time);
    if (track.rotation) placement.rotation = rest.rotation + track.rotation.At(time);
    if (track.scale) placement.scale = rest.scale * track.scale.At(time);
}

Placement PlaceOne(const SkeletonData& data, const Clip* clip, float time, int bone) {
    const Placement& rest = data.bones[bone].rest;
    Placement placement = rest;
    if (!clip || clip->tracks.empty()) return placement;
    for (const std::size_t i : data.movers[clip - data.clips.data()][bone]) {
        Move(placement, rest, clip->tracks[i], time);
    }
    return placement;
}
}  // namespace

void SkeletonPose::Compute(const SkeletonData& data, const Skin& skin, const AnimationTrack& track) {
    // From the track alone: the playing entry lies elsewhere, and drawing would read it cold.
    const Clip* clip = track.CurrentClip();
    const float time = track.CurrentTime();

    // The placements are needed only until the bones are composed: every figure works them out in the same two
    // lists, which stay in the cache from one figure to the next, where lists of each figure's own would be read and
    // written cold. Figures are posed on the main thread alone.
    static std::vector<Placement> placed;
    static std::vector<Placement> fading;
    Place(data, clip, time, placed);
    if (const auto& fade = track.Fading(); fade.weight > 0) {
        Place(data, fade.clip, fade.time, fading);
        for (std::size_t i = 0; i < placed.size(); ++i) placed[i] = Blend(placed[i], fading[i], fade.weight);
    }
    bones.resize(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int parent = data.parents[i];
        bones[i] = parent == kNoIndex ? placed[i].ToAffine() : bones[parent] * placed[i].ToAffine();
    }
    Dress(data, skin, clip, time);
}

void SkeletonPose::Expect(const SkeletonData& data, const AnimationTrack& track) const {
    Fetch::All(bones);
    Fetch::All(looks);
    Fetch::All(data.parents);
    Fetch::All(data.rests);
    Fetch::All(data.slots);
    if (const ClipChannels* laid = ChannelsOf(data, track.CurrentClip())) {
        Fetch::All(laid->pose);
        Fetch::All(laid->looks);
        Fetch::All(laid->numbers);
        Fetch::All(laid->scales);
    }
}

void SkeletonPose::Place(const SkeletonData& data, const Clip* clip, float time, std::vector<Placement>& placements) {
    placements.assign(data.rests.begin(), data.rests.end());
    const ClipChannels* laid = ChannelsOf(data, clip);
    if (!laid) return;
    // As Move does it, track by track.
    for (const ClipChannels::Channel& channel : laid->pose) {
        Placement& placement = placements[channel.target];
        const Placement& rest = data.rests[channel.target];
        switch (channel.kind) {
            case ClipChannels::Kind::X:
                placement.position.x = rest.position.x + ValueAt<float>(laid->numbers, channel, time);
                break;
            case ClipChannels::Kind::Y:
                placement.position.y = rest.position.y + ValueAt<float>(laid->numbers, channel, time);
                break;
            case ClipChannels::Kind::Rotation:
                placement.rotation = rest.rotation + ValueAt<float>(laid->numbers, channel, time);
                break;
            case ClipChannels::Kind::Scale:
                placement.scale = rest.scale * ValueAt<Vec2>(laid->scales, channel, time);
                break;
            default: break;
        }
    }
}

Affine SkeletonPose::BoneAlone(const SkeletonData& data, const AnimationTrack& track, std::size_t index) {
    const TrackEntry* entry = track.Current();
    const Clip* clip = entry ? &entry->Animation() : nullptr;
    const float time = entry ? entry->AnimationTime() : 0;
    const AnimationTrack::Fade& fade = track.Fading();
    const auto toParent = [&](int bone) {
        Placement placed = PlaceOne(data, clip, time, bone);
        if (fade.weight > 0) placed = Blend(placed, PlaceOne(data, fade.clip, fade.time, bone), fade.weight);
        return placed.ToAffine();
    };
    // In the same order of products as Compute, so that both give the very same numbers.
    const auto chain = [&](const auto& self, int bone) -> Affine {
        const int parent = data.bones[bone].parent;
        return parent == kNoIndex ? toParent(bone) : self(self, parent) * toParent(bone);
    };
    return chain(chain, static_cast<int>(index));
}

void SkeletonPose::Dress(const SkeletonData& data, const Skin& skin, const Clip* clip, float time) {
    looks = skin.restLooks;
    const ClipChannels* laid = ChannelsOf(data, clip);
    if (!laid) return;
    // Track by track, each in the order alpha, colour, switch and sprite.
    for (const ClipChannels::Channel& channel : laid->looks) {
        Look& look = looks[channel.target];
        switch (channel.kind) {
            case ClipChannels::Kind::Alpha: look.alpha = Clamp01(ValueAt<float>(laid->numbers, channel, time)); break;
            case ClipChannels::Kind::Color: look.color = clip->tracks[channel.first].color.At(time); break;
            case ClipChannels::Kind::Active: look.isShown = clip->tracks[channel.first].active.StepAt(time); break;
            case ClipChannels::Kind::Sprite:
                if (const Sprite* sprite = skin.parts.at(clip->tracks[channel.first].sprite.StepAt(time)))
                    look.sprite = sprite;
                break;
            default: break;
        }
    }
}
