// Turns the XML of a skeleton and its bases into skeleton data. See docs/animation.md.
#pragma once

#include <span>

#include "engine/skeleton/SkeletonData.h"

// Each definition adds to, or changes, the ones before it. Throws AssetError.
SkeletonData ReadSkeleton(std::span<const XmlElement* const> lineage);
