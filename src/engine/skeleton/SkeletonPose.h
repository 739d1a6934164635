// Where a skeleton's bones are and what its slots show at one moment.
#pragma once

#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/SkeletonData.h"

class SkeletonPose final {
public:
    using Look = SlotLook;

    void Compute(const SkeletonData& data, const Skin& skin, const AnimationTrack& track);
    // One bone as Compute would place it, from the skeleton's root down to it and no further: what one who follows
    // a bone needs between two drawings.
    static Affine BoneAlone(const SkeletonData& data, const AnimationTrack& track, std::size_t index);

    // Fetches ahead what Compute reads.
    void Expect(const SkeletonData& data, const AnimationTrack& track) const;

    // From the bone's space to the skeleton's.
    const Affine& BoneAt(std::size_t index) const { return bones[index]; }
    Look& SlotAt(std::size_t index) { return looks[index]; }

private:
    static void Place(const SkeletonData& data, const Clip* clip, float time, std::vector<Placement>& placements);
    void Dress(const SkeletonData& data, const Skin& skin, const Clip* clip, float time);

    std::vector<Affine> bones;
    std::vector<Look> looks;
};
