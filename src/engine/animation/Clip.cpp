/*
 * Turns <Clip> elements into clips, each starting empty or as a copy of an earlier clip in the
 * same list. The element's own attributes are laid over that start, then its children add tracks
 * and events. The length is settled before the children are read, because their keys and events
 * are checked against it. The list changes only after everything has been read, so a clip that
 * fails leaves it as it was.
 */
#include "engine/animation/Clip.h"

#include <fmt/format.h>

#include "engine/base/Xml.h"

namespace {
template <class T>
void ReadCurve(const XmlElement& element, std::string_view name, float length, Curve<T>& curve) {
    curve = element.Get(name, curve);
    // Looking at the last key is enough, since parsing refuses keys that go back in time. With a
    // length of 0.5, "0:1 0.6:2" fails.
    if (curve && curve.keys.back().time > length)
        element.Fail(fmt::format("'{}' has a key after the clip's end", name));
}

void ReadTracks(const XmlElement& element, Clip& clip) {
    AllowAttributes(element, {"target", "x", "y", "rotation", "scale", "alpha", "color", "active", "sprite"});
    ClipTrack track;
    track.line = element.line;
    ReadCurve(element, "x", clip.length, track.x);
    ReadCurve(element, "y", clip.length, track.y);
    ReadCurve(element, "rotation", clip.length, track.rotation);
    ReadCurve(element, "scale", clip.length, track.scale);
    ReadCurve(element, "alpha", clip.length, track.alpha);
    ReadCurve(element, "color", clip.length, track.color);
    ReadCurve(element, "active", clip.length, track.active);
    ReadCurve(element, "sprite", clip.length, track.sprite);
    // One <Key> may name several targets. Each gets a track with its own copy of the curves, and
    // all of them carry the same line.
    for (std::string_view target : SplitWords(element.Require("target"))) {
        track.target = target;
        clip.tracks.push_back(track);
    }
}

ClipEvent ReadEvent(const XmlElement& element, float length) {
    AllowAttributes(element, {"time", "name", "value"});
    // An event without a time falls at the clip's end.
    ClipEvent event{element.Get("time", length), element.Require("name"), element.Get("value", std::string())};
    if (event.time < 0 || event.time > length) element.Fail("the event lies outside its clip");
    return event;
}
}  // namespace

// The pointer leads into the vector, so it holds only until the list changes.
const Clip* FindClip(const std::vector<Clip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void ReadClip(const XmlElement& element, std::vector<Clip>& clips) {
    if (element.tag != "Clip") element.Fail(fmt::format("<{}> does not belong here", element.tag));
    AllowAttributes(element, {"name", "length", "from", "loop", "next"});
    Clip clip;
    if (const std::string* from = element.Find("from")) {
        const Clip* source = FindClip(clips, *from);
        if (!source) element.Fail(fmt::format("no earlier clip is called '{}'", *from));
        // The copy brings the tracks and events too. New tracks go in behind the copied ones,
        // which lets them win where both key the same thing.
        clip = *source;
    }
    clip.name = element.Require("name");
    clip.file = element.file;
    clip.length = element.Get("length", clip.length);
    clip.loops = element.Get("loop", clip.loops);
    clip.next = element.Get("next", clip.next);
    if (clip.length <= 0) element.Fail("a clip needs a length above 0");

    for (const XmlElement& child : element.children) {
        if (child.tag == "Key") {
            ReadTracks(child, clip);
        } else if (child.tag == "Event") {
            clip.events.push_back(ReadEvent(child, clip.length));
        } else {
            child.Fail("a clip holds only <Key> and <Event>");
        }
    }
    // The playhead walks the events by index and relies on this order. Being stable, the sort
    // keeps events of equal time as written, copied ones first.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    // Done only now, so that a clip can build on the one of the same name that it replaces.
    std::erase_if(clips, [&](const Clip& other) { return other.name == clip.name; });
    clips.push_back(std::move(clip));
}

void AllowAttributes(const XmlElement& element, std::initializer_list<std::string_view> names) {
    for (const XmlAttribute& attribute : element.attributes) {
        if (std::ranges::find(names, attribute.name) == names.end()) {
            element.Fail(fmt::format("<{}> has no attribute '{}'", element.tag, attribute.name));
        }
    }
}
