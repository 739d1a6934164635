// What all figures of one name share: bones, slots, skins and clips. It never changes, and lives as long as the engine.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/StringMap.h"

struct Sprite;

inline constexpr int kNoIndex = -1;

// A bone's or slot's place within its parent.
struct Placement {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1};

    Affine ToAffine() const { return Affine::Of(position, rotation, scale); }
};

struct Bone {
    // Parents come before their children. Posing reads these of every bone, every frame.
    int parent = kNoIndex;
    Placement rest;
    std::string name;
};

// A place for one picture on a bone. Slots draw in order.
struct Slot {
    // What posing and drawing read of every slot, every frame, comes first, to share a cache line.
    int bone = 0;
    Affine offset;
    Color color;
    float alpha = 1;
    bool isAdditive = false;
    // A slot that is left out while this one has an attachment.
    int hides = kNoIndex;
    std::string name;
    // What it shows at rest; a skin without that part leaves the slot empty.
    std::string part;
    // The slot also answers to every name that starts so, which lets one slot take any of a family of items.
    std::string prefix;
};

// What a slot shows at one moment.
struct SlotLook {
    const Sprite* sprite = nullptr;
    Color color;
    float alpha = 1;
    bool isShown = true;
};

struct Skin {
    std::string name;
    // By slot.
    std::vector<const Sprite*> atRest;
    // By slot, what every pose starts from: one list for all figures in the skin, which each pose copies, so that it
    // lies warm when figures of a kind are drawn one after another.
    std::vector<SlotLook> restLooks;
    StringMap<const Sprite*> parts;
    // Around the figure at rest.
    Rect bounds;
};

// What a clip keys, laid out for posing, which reads all of the playing clip every frame: each curve that moves a bone
// or dresses a slot, in the clip's order, with the keys of the plain numbers side by side. The tracks themselves are
// large and lie apart, and their curves' keys each in a block of their own.
struct ClipChannels {
    enum class Kind : std::uint8_t { X, Y, Rotation, Scale, Alpha, Color, Active, Sprite };
    struct Channel {
        Kind kind = Kind::X;
        // The bone for the pose's kinds, the slot for the looks'.
        int target = kNoIndex;
        // Among `numbers` or `scales`; for a colour, a switch or a sprite, `first` is the track.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<Channel> pose;
    std::vector<Channel> looks;
    // Of position, rotation and alpha.
    std::vector<Curve<float>::Key> numbers;
    std::vector<Curve<Vec2>::Key> scales;
};

struct SkeletonData {
    // The bone and the slot that a track names.
    struct Binding {
        int bone = kNoIndex;
        int slot = kNoIndex;
    };

    std::string name;
    std::vector<Bone> bones;
    // By bone, what posing reads of each, side by side: the bones themselves are long with their names.
    std::vector<int> parents;
    std::vector<Placement> rests;
    std::vector<Slot> slots;
    // The first is "default".
    std::vector<Skin> skins;
    std::vector<Clip> clips;
    // By clip, then by track.
    std::vector<std::vector<Binding>> bindings;
    // By clip, then by bone: the tracks that move the bone, in the clip's order. A follower's bone alone is worked
    // out every frame, and this spares it the look through every track of the clip for each bone above it.
    std::vector<std::vector<std::vector<std::size_t>>> movers;
    // By clip.
    std::vector<ClipChannels> channels;

    // Each gives null for an unknown name.
    const Clip* FindAnimation(std::string_view clipName) const { return FindClip(clips, clipName); }
    const Bone* FindBone(std::string_view boneName) const;
    const Slot* FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
};

namespace Skeletons {
// An unknown name is reported and gives null; an empty one gives null quietly. A broken rig throws AssetError.
const SkeletonData* Find(std::string_view name);
bool Exists(std::string_view name);
}  // namespace Skeletons
