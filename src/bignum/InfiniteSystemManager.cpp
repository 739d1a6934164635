/*
 * Keeps the one set of display settings for big numbers, built from the plain defaults on first
 * use unless Initialize has run. The constructor copies what the setting object answers, so that
 * object may be a temporary.
 */
#include "bignum/InfiniteSystemManager.h"

#include <optional>

namespace {

std::optional<InfiniteSystemManager> instance;

}  // namespace

std::vector<std::string> InfiniteSystemManager::DefaultSetting::GetDigitUnitArr() const {
    std::vector<std::string> names;
    for (char letter = 'A'; letter <= 'Z'; ++letter) names.emplace_back(1, letter);
    return names;
}

std::vector<std::string> InfiniteDefault::GetDigitUnitArr() const {
    const std::vector<std::string> letters = DefaultSetting::GetDigitUnitArr();
    std::vector<std::string> names = letters;
    // The pairs follow the single letters, so id 25 is "Z", 26 is "AA" and 701 is "ZZ".
    for (const std::string& first : letters) {
        for (const std::string& second : letters) names.push_back(first + second);
    }
    return names;
}

const InfiniteSystemManager* InfiniteSystemManager::Instance() {
    if (!instance) Initialize(DefaultSetting{});
    return &*instance;
}

void InfiniteSystemManager::Initialize(const DefaultSetting& setting) {
    instance.emplace(setting);
}

bool InfiniteSystemManager::IsValid() {
    return instance.has_value();
}

InfiniteSystemManager::InfiniteSystemManager(const DefaultSetting& setting)
    : units(setting.GetDigitUnitArr()), defaultPoint(setting.GetDefaultPoint()), longDataValue(setting.GetLongData()) {}

std::string InfiniteSystemManager::GetDigitUnit(int unitID) const {
    const int count = static_cast<int>(units.size());
    // "A" acts as the digit zero: with 26 names, id 26 splits into 1 and 0 and gives "BA". The
    // table must not be empty.
    return unitID < count ? units[unitID] : GetDigitUnit(unitID / count) + units[unitID % count];
}
