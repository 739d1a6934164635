/*
 * Looks up bones, slots and skins by linear search, giving the first match in list order or null.
 */
#include "engine/skeleton/SkeletonData.h"

namespace {
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}
}  // namespace

const Bone* SkeletonData::FindBone(std::string_view boneName) const {
    return FindNamed(bones, boneName);
}

const Slot* SkeletonData::FindSlot(std::string_view slotName) const {
    if (const Slot* exact = FindNamed(slots, slotName)) return exact;
    // An empty prefix would match every name, so it is skipped. With prefixes "sw" and "sword",
    // "sword_1" goes to whichever slot is listed first, not to the longer prefix.
    const auto found = std::ranges::find_if(
        slots, [slotName](const Slot& slot) { return !slot.prefix.empty() && slotName.starts_with(slot.prefix); });
    return found == slots.end() ? nullptr : &*found;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    return FindNamed(skins, skinName);
}
