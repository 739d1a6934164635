// The rigs and skeletons of assets/skeletons. A skeleton is put together when it is first asked for.
#pragma once

#include "engine/base/Xml.h"
#include "engine/skeleton/SkeletonData.h"

class SkeletonLibrary final {
public:
    // Like everything here, throws AssetError for a broken file.
    SkeletonLibrary();

    static SkeletonLibrary& Current();

    void Add(XmlElement document);

    bool Contains(std::string_view name) const;
    // Sorted. Rigs, which are only bases, are left out.
    std::vector<std::string> Names() const;
    const SkeletonData* Find(std::string_view name);

private:
    // The definition's bases, the most basic first, and then itself.
    std::vector<const XmlElement*> Lineage(const XmlElement& definition) const;

    StringMap<XmlElement> definitions;
    StringMap<SkeletonData> skeletons;
};
