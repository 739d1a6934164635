/*
 * Builds skeleton data from a chain of XML definitions in passes, because later steps refer to the
 * results of earlier ones by index. Bones, slots and clips are gathered from every definition
 * first; only then are the names in clip tracks turned into indices and the keys laid out in flat
 * arrays. Skins come last, since their parts are collected from the finished slots and clips. Each
 * skin is a copy of one plain skin over which sheets are laid, later ones winning. An unknown bone
 * or slot name ends the reading with an error.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <fmt/format.h>

#include "engine/base/Xml.h"
#include "engine/render/Sprite.h"

namespace {
// Marks a part that is a sprite of its own, not a piece of a sheet.
constexpr char kWholeSprite = '@';
// In a sheet's name, stands for the skeleton's.
constexpr char kOwnName = '*';

template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? kNoIndex : static_cast<int>(found - list.begin());
}

template <class T>
int RequireIndex(const std::vector<T>& list, std::string_view name, const XmlElement& element, std::string_view kind) {
    const int index = IndexOf(list, name);
    if (index == kNoIndex) element.Fail(fmt::format("no {} is called '{}'", kind, name));
    return index;
}

// An attribute that is left out keeps the inherited value: over a placement with x 4 and rotation
// 30, an element that gives only x="6" yields x 6 and rotation 30.
Placement ReadPlacement(const XmlElement& element, const Placement& inherited) {
    return {{element.Get("x", inherited.position.x), element.Get("y", inherited.position.y)},
            element.Get("rotation", inherited.rotation),
            element.Get("scale", inherited.scale)};
}

// A bone whose name is already known is changed in place and keeps the parent it was first given.
// A new one is appended after its parent, so a parent's index is always lower than its child's;
// AddSkin relies on that.
void ReadBone(const XmlElement& element, int parent, std::vector<Bone>& bones) {
    if (element.tag != "Bone") element.Fail("a bone holds only bones");
    AllowAttributes(element, {"name", "x", "y", "rotation", "scale"});
    int index = IndexOf(bones, element.Require("name"));
    if (index == kNoIndex) {
        index = static_cast<int>(bones.size());
        bones.push_back({.parent = parent, .rest = {}, .name = element.Require("name")});
    }
    // The bone is reached by index, not through a reference held across the recursion, because
    // reading the children may grow the vector and move its elements.
    bones[index].rest = ReadPlacement(element, bones[index].rest);
    for (const XmlElement& child : element.children) ReadBone(child, index, bones);
}

// Unlike a bone, a slot that is declared again inherits nothing: attributes left out fall back to
// the defaults, not to the earlier slot's values. Bone and part both default to the slot's own
// name.
void ReadSlot(const XmlElement& element, SkeletonData& data) {
    AllowAttributes(element, {"name", "bone", "part", "prefix", "hides", "x", "y", "rotation", "scale", "color",
                              "alpha", "additive"});
    Slot slot;
    slot.name = element.Require("name");
    slot.bone = RequireIndex(data.bones, element.Get("bone", slot.name), element, "bone");
    slot.offset = ReadPlacement(element, {}).ToAffine();
    slot.part = element.Get("part", slot.name);
    slot.prefix = element.Get("prefix", slot.prefix);
    slot.color = element.Get("color", slot.color);
    slot.alpha = element.Get("alpha", slot.alpha);
    slot.isAdditive = element.Get("additive", false);
    // Looked up before this slot is stored, so a slot can hide only one that has already been
    // read.
    if (const std::string* hides = element.Find("hides"))
        slot.hides = RequireIndex(data.slots, *hides, element, "slot");

    if (const int index = IndexOf(data.slots, slot.name); index != kNoIndex) {
        // Replacing in place keeps the slot's index, which the hides of other slots may already
        // hold.
        data.slots[index] = std::move(slot);
    } else {
        data.slots.push_back(std::move(slot));
    }
}

// Gives one binding per track, in track order, so that both lists share an index. The side that a
// track does not touch gets kNoIndex; a track that changes pose and look needs a bone and a slot
// of the same name.
std::vector<SkeletonData::Binding> BindTracks(const Clip& clip, const SkeletonData& data) {
    std::vector<SkeletonData::Binding> bindings;
    for (const ClipTrack& track : clip.tracks) {
        const auto require = [&](const auto& list, std::string_view kind) {
            const int index = IndexOf(list, track.target);
            if (index != kNoIndex) return index;
            throw AssetError(clip.file, track.line, fmt::format("no {} is called '{}'", kind, track.target));
        };
        bindings.push_back({track.ChangesPose() ? require(data.bones, "bone") : kNoIndex,
                            track.ChangesLook() ? require(data.slots, "slot") : kNoIndex});
    }
    return bindings;
}

// Packs the keys of all tracks end to end, each channel noting where its keys start and how many
// there are. If x has 3 keys and y has 2, their channels hold 0, 3 and 3, 2.
ClipChannels LayOut(const Clip& clip, std::span<const SkeletonData::Binding> bindings) {
    using Kind = ClipChannels::Kind;
    ClipChannels laid;
    const auto add = [](std::vector<ClipChannels::Channel>& channels, Kind kind, int target, auto& keys,
                        const auto& curve) {
        if (!curve) return;
        // The start is the size of the array before the insertion below, so the channel must be
        // made first.
        channels.push_back(
            {kind, target, static_cast<std::uint32_t>(keys.size()), static_cast<std::uint32_t>(curve.keys.size())});
        keys.insert(keys.end(), curve.keys.begin(), curve.keys.end());
    };
    // Colour, active and sprite keys are not copied. Their channel carries the track's index in
    // the clip in place of a start, and a count of 0.
    const auto addTrack = [](std::vector<ClipChannels::Channel>& channels, Kind kind, int target, std::size_t track,
                             bool isKeyed) {
        if (isKeyed) channels.push_back({kind, target, static_cast<std::uint32_t>(track), 0});
    };
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& track = clip.tracks[i];
        // In the order in which posing applies them, so that a later track still wins.
        if (const int bone = bindings[i].bone; bone != kNoIndex) {
            add(laid.pose, Kind::X, bone, laid.numbers, track.x);
            add(laid.pose, Kind::Y, bone, laid.numbers, track.y);
            add(laid.pose, Kind::Rotation, bone, laid.numbers, track.rotation);
            add(laid.pose, Kind::Scale, bone, laid.scales, track.scale);
        }
        if (const int slot = bindings[i].slot; slot != kNoIndex) {
            add(laid.looks, Kind::Alpha, slot, laid.numbers, track.alpha);
            addTrack(laid.looks, Kind::Color, slot, i, static_cast<bool>(track.color));
            addTrack(laid.looks, Kind::Active, slot, i, static_cast<bool>(track.active));
            addTrack(laid.looks, Kind::Sprite, slot, i, static_cast<bool>(track.sprite));
        }
    }
    return laid;
}

// A skin with no sprites yet, but an entry for every part that a slot or clip may show.
Skin BareSkin(const SkeletonData& data) {
    Skin skin;
    const auto add = [&](const std::string& part) {
        // A part such as "@rock" gets the sprite "rock" at once; others stay null until a sheet
        // supplies them. Emplace ignores a part that is already there.
        skin.parts.emplace(part, part.starts_with(kWholeSprite) ? Sprites::Find(part.substr(1)) : nullptr);
    };
    for (const Slot& slot : data.slots) add(slot.part);
    for (const Clip& clip : data.clips) {
        for (const ClipTrack& track : clip.tracks) {
            for (const auto& key : track.sprite.keys) add(key.value);
        }
    }
    return skin;
}

// Lays sheets over the skin from left to right. With sheets="*_gold" on the skeleton "knight", the
// part "head" takes the sprite "knight_gold.head". A part that the sheet lacks keeps its sprite,
// but a sheet that serves no part at all is an error.
void Dress(Skin& skin, const XmlElement& element, std::string_view skeletonName) {
    const std::string sheets = element.Get("sheets", std::string());
    for (std::string_view word : SplitWords(sheets)) {
        std::string sheet(word);
        if (const auto at = sheet.find(kOwnName); at != sheet.npos) sheet.replace(at, 1, skeletonName);
        bool isUsed = false;
        for (auto& [part, sprite] : skin.parts) {
            const std::string name = fmt::format("{}.{}", sheet, part);
            // Asked first because Find reports a missing sprite, and a sheet may well lack some of
            // the parts.
            if (!Sprites::Exists(name)) continue;
            sprite = Sprites::Find(name);
            isUsed = true;
        }
        if (!isUsed) element.Fail(fmt::format("no sheet '{}' has a part for this skeleton", sheet));
    }
}

// Completes a skin with what its slots show at rest and the box that those sprites cover in the
// skeleton's space.
void AddSkin(Skin skin, std::string name, SkeletonData& data) {
    std::vector<Affine> bones;
    for (const Bone& bone : data.bones) {
        // One pass is enough, since a bone's parent has been placed before it.
        bones.push_back(bone.parent == kNoIndex ? bone.rest.ToAffine() : bones[bone.parent] * bone.rest.ToAffine());
    }
    for (const Slot& slot : data.slots) {
        const Sprite* sprite = skin.atRest.emplace_back(skin.parts.at(slot.part));
        skin.restLooks.push_back({sprite, slot.color, slot.alpha});
        // Skipped only after both lists have grown, so that their indices stay those of the slots
        // even where nothing is shown.
        if (!sprite) continue;
        const Rect covered = (bones[slot.bone] * slot.offset).Bounds(sprite->AroundPivot());
        skin.bounds = {glm::min(skin.bounds.min, covered.min), glm::max(skin.bounds.max, covered.max)};
    }
    skin.name = std::move(name);
    data.skins.push_back(std::move(skin));
}
}  // namespace

SkeletonData ReadSkeleton(std::span<const XmlElement* const> lineage) {
    SkeletonData data;
    data.name = lineage.back()->Require("name");
    std::vector<const XmlElement*> skins;
    for (const XmlElement* definition : lineage) {
        for (const XmlElement& child : definition->children) {
            if (child.tag == "Bone") {
                ReadBone(child, kNoIndex, data.bones);
            } else if (child.tag == "Slot") {
                ReadSlot(child, data);
            } else if (child.tag == "Skin") {
                AllowAttributes(child, {"name", "sheets"});
                // Set aside because a later definition may still add slots and clips, and with
                // them parts.
                skins.push_back(&child);
            } else {
                ReadClip(child, data.clips);
            }
        }
    }
    for (const Bone& bone : data.bones) {
        data.parents.push_back(bone.parent);
        data.rests.push_back(bone.rest);
    }
    for (const Clip& clip : data.clips) {
        const std::vector<SkeletonData::Binding>& bindings = data.bindings.emplace_back(BindTracks(clip, data));
        // For each bone, the tracks that move it, in ascending order: if tracks 0 and 2 move bone
        // 1, its list is 0, 2.
        auto& movers = data.movers.emplace_back(data.bones.size());
        for (std::size_t track = 0; track < bindings.size(); ++track) {
            if (bindings[track].bone != kNoIndex) movers[bindings[track].bone].push_back(track);
        }
        data.channels.push_back(LayOut(clip, bindings));
    }

    Skin plain = BareSkin(data);
    // Bases come first, so a derived definition's sheets win. The name is that of the last
    // definition, so a star in a base's sheets stands for the derived skeleton.
    for (const XmlElement* definition : lineage) Dress(plain, *definition, data.name);
    AddSkin(plain, "default", data);
    for (const XmlElement* element : skins) {
        // Starts from the plain skin, so parts that its own sheets lack look as they do by
        // default. The plain skin itself never passes through AddSkin, only copies do, so the
        // lists filled there start afresh.
        Skin skin = plain;
        Dress(skin, *element, data.name);
        AddSkin(std::move(skin), element->Require("name"), data);
    }
    return data;
}
