/*
 * Keeps one on/off flag for each fault, set by name and read by enum value. Faults add up: setting
 * one leaves the others on, and only "none" clears them.
 */
#include "flow/services/local/ServiceFaults.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace {

// In the order of eServiceFault.
constexpr std::array<std::string_view, 8> kNames{"video-never-ready", "video-fails",   "config-never-ready",
                                                 "sign-in-refused",   "sign-in-fails", "sign-in-silent",
                                                 "cloud-fails",       "purchase-fails"};

struct ActiveFaults : std::array<bool, kNames.size()> {
    static ActiveFaults& Current() { return Engine::Current().Service<ActiveFaults>(); }
};

}  // namespace

bool ServiceFaults::Set(std::string_view name) {
    if (name == "none") {
        ActiveFaults::Current().fill(false);
        return true;
    }
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return false;
    // The position in kNames is the enum value: "sign-in-refused" is found at index 3, which is
    // SignInRefused. A new fault needs its name at the same place in both lists.
    ActiveFaults::Current()[found - kNames.begin()] = true;
    return true;
}

bool ServiceFaults::Has(eServiceFault fault) {
    return ActiveFaults::Current()[static_cast<size_t>(fault)];
}
