// Where a skeleton's bones are and what its slots show at one moment.
#pragma once

#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/SkeletonData.h"

class SkeletonPose final {
public:
    struct Look {
        const Sprite* sprite = nullptr;
        Color color;
        float alpha = 1;
        bool isShown = true;
    };

    void Compute(const SkeletonData& data, const Skin& skin, const AnimationTrack& track);

    // From the bone's space to the skeleton's.
    const Affine& BoneAt(std::size_t index) const { return bones[index]; }
    Look& SlotAt(std::size_t index) { return looks[index]; }

private:
    static void Place(const SkeletonData& data, const Clip* clip, float time, std::vector<Placement>& placements);
    void Dress(const SkeletonData& data, const Skin& skin, const Clip* clip, float time);

    std::vector<Placement> placed;
    std::vector<Placement> fading;
    std::vector<Affine> bones;
    std::vector<Look> looks;
};
