/*
 * Gathers the XML definitions by name up front and turns them into skeleton data on demand. Bases
 * are resolved only at that point, so a definition may be added before the one it builds on. The
 * finished data is kept by name, and later requests get the same object. The Skeletons functions
 * at the end reach all this through the engine's service.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/Device.h"
#include "engine/skeleton/SkeletonReader.h"

SkeletonLibrary::SkeletonLibrary() {
    for (const auto& file : ListFiles(Device::Current().AssetFolder() / "skeletons", ".xml")) Add(LoadXml(file));
}

SkeletonLibrary& SkeletonLibrary::Current() {
    return Engine::Current().Service<SkeletonLibrary>();
}

void SkeletonLibrary::Add(XmlElement document) {
    for (XmlElement& definition : document.children) {
        if (definition.tag != "Rig" && definition.tag != "Skeleton") definition.Fail("expected <Rig> or <Skeleton>");
        AllowAttributes(definition, {"name", "base", "sheets"});
        const std::string name = definition.Require("name");
        if (definitions.contains(name)) definition.Fail("this name is already taken");
        // The name was copied out above, so the key does not depend on the element being moved.
        definitions.emplace(name, std::move(definition));
    }
}

bool SkeletonLibrary::Contains(std::string_view name) const {
    const auto found = definitions.find(name);
    return found != definitions.end() && found->second.tag == "Skeleton";
}

std::vector<std::string> SkeletonLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions) {
        if (Contains(name)) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

const SkeletonData* SkeletonLibrary::Find(std::string_view name) {
    if (const auto known = skeletons.find(name); known != skeletons.end()) return &known->second;
    // A rig's name gives null here too, as an unknown one does.
    if (!Contains(name)) return nullptr;
    // Reading comes before storing: if it throws, nothing is kept, and the next request reads
    // again.
    return &skeletons.emplace(name, ReadSkeleton(Lineage(definitions.find(name)->second))).first->second;
}

std::vector<const XmlElement*> SkeletonLibrary::Lineage(const XmlElement& definition) const {
    std::vector lineage{&definition};
    while (const std::string* base = lineage.front()->Find("base")) {
        const auto found = definitions.find(*base);
        if (found == definitions.end()) lineage.front()->Fail(fmt::format("no rig is called '{}'", *base));
        // A chain without a loop is never longer than the number of definitions. Two that name
        // each other grow the list to three, and it fails here.
        if (lineage.size() > definitions.size()) lineage.front()->Fail("the rig is its own base");
        lineage.insert(lineage.begin(), &found->second);
    }
    return lineage;
}

const SkeletonData* Skeletons::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const SkeletonData* data = SkeletonLibrary::Current().Find(name);
    if (!data) Diagnostics::ReportMissing("skeleton", name);
    return data;
}

bool Skeletons::Exists(std::string_view name) {
    return SkeletonLibrary::Current().Contains(name);
}
