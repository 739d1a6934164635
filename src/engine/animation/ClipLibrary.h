// The named sets of animator states in assets/animations.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/StringMap.h"

class ClipLibrary final {
public:
    // Like Add, throws AssetError for a broken file.
    ClipLibrary();

    static ClipLibrary& Current();

    void Add(const XmlElement& document);
    const std::vector<Clip>* Find(std::string_view name) const;

private:
    StringMap<std::vector<Clip>> sets;
};
