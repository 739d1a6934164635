/*
 * Reads the animation files into named sets when the library is constructed, and looks the sets up
 * by name afterwards. A clip can copy only from clips before it in its own set.
 */
#include "engine/animation/ClipLibrary.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Xml.h"
#include "engine/platform/Device.h"

ClipLibrary::ClipLibrary() {
    for (const auto& file : ListFiles(Device::Current().AssetFolder() / "animations", ".xml")) Add(LoadXml(file));
}

ClipLibrary& ClipLibrary::Current() {
    return Engine::Current().Service<ClipLibrary>();
}

void ClipLibrary::Add(const XmlElement& document) {
    for (const XmlElement& set : document.children) {
        if (set.tag != "Clips") set.Fail("expected <Clips>");
        std::vector<Clip> clips;
        for (const XmlElement& clip : set.children) ReadClip(clip, clips);
        // A second pass, because "next" may name a clip that comes later. A copied "next" was
        // checked on the clip that wrote it.
        for (const XmlElement& clip : set.children) {
            const std::string* next = clip.Find("next");
            if (next && !FindClip(clips, *next)) clip.Fail(fmt::format("no clip is called '{}'", *next));
        }
        // A taken name keeps its first set, since emplace does not overwrite.
        if (!sets.emplace(set.Require("name"), std::move(clips)).second) set.Fail("this name is already taken");
    }
}

const std::vector<Clip>* ClipLibrary::Find(std::string_view name) const {
    const auto found = sets.find(name);
    return found == sets.end() ? nullptr : &found->second;
}
