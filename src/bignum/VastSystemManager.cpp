/*
 * Holds the unit names, limits and accuracy that Vast works with, built from BaseDefault on first
 * use unless Initialize has run. The values are copied out of the setting object, and a later
 * Initialize replaces them in place.
 */
#include "bignum/VastSystemManager.h"

#include <optional>

namespace {

constexpr int kMaxPoint = 3;

std::optional<VastSystemManager> instance;

/// The alphabet, then the alphabet again with each letter between `prefix` and `suffix`.
std::vector<std::string> UnitNames(VastSystemManager::UnitSystem system, const char* prefix, const char* suffix) {
    // Metric names ignore `prefix` and `suffix`. Having only eight of them also shortens a new
    // Vast to ten positions, so it reaches its maximum sooner.
    if (system == VastSystemManager::UnitSystem::MetricUnits) return {"k", "m", "g", "t", "p", "e", "z", "y"};
    const std::vector<std::string> letters = InfiniteSystemManager::DefaultSetting().GetDigitUnitArr();
    std::vector<std::string> names = letters;
    // Id 26 is "A2" with the suffix "2" and "AA" with the prefix "A".
    for (const std::string& letter : letters) names.push_back(prefix + letter + suffix);
    return names;
}

int ValidPoint(int point) {
    // Anything out of range becomes three decimals, a whole group, rather than the nearest limit:
    // -1 gives 3.
    return point >= 0 && point <= kMaxPoint ? point : kMaxPoint;
}

}  // namespace

std::vector<std::string> VastSystemManager::BaseDefault::GetDigitUnit() const {
    return UnitNames(GetDigitSystem(), "", "2");
}

std::vector<std::string> VastDefault::GetDigitUnit() const {
    return UnitNames(GetDigitSystem(), "A", "");
}

const VastSystemManager* VastSystemManager::Instance() {
    if (!instance) Initialize(BaseDefault{});
    return &*instance;
}

void VastSystemManager::Initialize(const BaseDefault& setting) {
    instance.emplace(setting);
}

bool VastSystemManager::IsValid() {
    return instance.has_value();
}

VastSystemManager::VastSystemManager(const BaseDefault& setting)
    : DigitUnits(setting.GetDigitUnit()),
      LongDataValue(setting.GetLongData()),
      DefaultPoint(ValidPoint(setting.GetDefaultPoint())),
      DefaultDigitOperationAccuracy(setting.GetDigitOperationAccuracy()) {}
