// Keyed motion with timed events, shared by skeletons and node animators. See docs/animation.md.
#pragma once

#include <initializer_list>

#include "engine/animation/Curve.h"

struct XmlElement;

struct ClipEvent {
    float time = 0;
    std::string name;
    std::string value;
};

// What one target does. Position and rotation add to its rest pose and scale multiplies it; the others replace.
struct ClipTrack {
    std::string target;
    int line = 0;
    Curve<float> x, y, rotation;
    Curve<Vec2> scale;
    Curve<float> alpha;
    Curve<Color> color;
    Curve<bool> active;
    Curve<std::string> sprite;

    bool ChangesPose() const { return x || y || rotation || scale; }
    bool ChangesLook() const { return alpha || color || active || sprite; }
};

struct Clip {
    std::string name;
    std::string file;
    float length = 0;
    // These two are for animators; a skeleton is told by its caller.
    bool loops = false;
    std::string next;
    // Where two tracks key the same thing, the later one wins.
    std::vector<ClipTrack> tracks;
    // In time order.
    std::vector<ClipEvent> events;
};

const Clip* FindClip(const std::vector<Clip>& clips, std::string_view name);

// Reads a <Clip> into the list, in place of any clip of that name. Throws AssetError.
void ReadClip(const XmlElement& element, std::vector<Clip>& clips);

// Throws AssetError for any other attribute, so that a misspelt one is not silently ignored.
void AllowAttributes(const XmlElement& element, std::initializer_list<std::string_view> names);
