/*
 * Keeps the build flags in one engine service and the install's values in the preferences, each
 * under its own key. `Set` finds a flag by name and reads the text according to the field's type.
 * In the preferences, yes and no are stored as 1 and 0, and the cloud load time as JSON.
 */
#include "data/GlobalData.h"

#include <charconv>

#include "core/time/UtilTime.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/serial/Archive.h"

namespace {

constexpr std::string_view kGuidKey = "UserGuid";
constexpr std::string_view kServiceLoginKey = "ServiceLogin";
constexpr std::string_view kCloudLoadTimeKey = "CloudLoadTime";
constexpr std::string_view kTableIndexKey = "TableIndex";
constexpr std::string_view kAbTestKey = "ABtest";
constexpr std::string_view kIdfaKey = "IDFA";

bool Parse(std::string_view text, bool& flag) {
    // Only these four spellings count, in lower case; any other text leaves the flag as it was.
    const bool isOn = text == "true" || text == "1";
    if (!isOn && text != "false" && text != "0") return false;
    flag = isOn;
    return true;
}

// Serves enums as well as integers: the text is read as an int and then cast, so "23" for
// `ForceLanguage` gives Korean. The cast does not check that the number has a name.
template <class Number>
bool Parse(std::string_view text, Number& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number: "12a" leaves a rest, and an empty or too large one is an
    // error. The value then stays unchanged.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = static_cast<Number>(number);
    return true;
}

void StoreCloudLoadTime(SerializeDateTime time) {
    Preferences::SetString(kCloudLoadTimeKey, Archive::ToJson(time));
}

}  // namespace

bool ScriptableGlobalData::Set(std::string_view name, std::string_view value) {
    if (name == "IsTestMode") return Parse(value, IsTestMode);
    if (name == "IsDestroyData") return Parse(value, IsDestroyData);
    if (name == "IsShowTutorial") return Parse(value, IsShowTutorial);
    if (name == "IsContentLock") return Parse(value, IsContentLock);
    if (name == "IsShowPrologue") return Parse(value, IsShowPrologue);
    if (name == "IsGuidCheck") return Parse(value, IsGuidCheck);
    if (name == "ForceLanguage") return Parse(value, ForceLanguage);
    if (name == "BundleVersionCode") return Parse(value, BundleVersionCode);
    return false;
}

namespace GlobalData {

ScriptableGlobalData& Data() {
    return Engine::Current().Service<ScriptableGlobalData>();
}

std::string Guid() {
    // The new id is stored before it is read back, so later calls return the same one.
    if (Preferences::GetString(kGuidKey).empty()) SetGuid(Random::Guid());
    return Preferences::GetString(kGuidKey);
}

void SetGuid(const std::string& guid) {
    Preferences::SetString(kGuidKey, guid);
}

bool IsServiceLogin() {
    return Preferences::GetInt(kServiceLoginKey) > 0;
}

void SetIsServiceLogin(bool isWanted) {
    Preferences::SetInt(kServiceLoginKey, isWanted ? 1 : 0);
}

SerializeDateTime CloudLoadTime() {
    SerializeDateTime time;
    // Text that cannot be read counts as a load one day ago. That time is stored at once, or it
    // would move along with the clock at every call.
    if (!Archive::FromJson(Preferences::GetString(kCloudLoadTimeKey), time)) {
        time = UtilTime::Now().AddDays(-1);
        StoreCloudLoadTime(time);
    }
    return time;
}

void StampCloudLoadTime() {
    StoreCloudLoadTime(UtilTime::Now());
}

int TableIndex() {
    return Preferences::GetInt(kTableIndexKey);
}

void SetTableIndex(int index) {
    Preferences::SetInt(kTableIndexKey, index);
}

int AbTest() {
    return Preferences::GetInt(kAbTestKey);
}

void SetAbTest(int group) {
    Preferences::SetInt(kAbTestKey, group);
}

bool IDFA() {
    return Preferences::GetInt(kIdfaKey) > 0;
}

void SetIDFA(bool isAllowed) {
    Preferences::SetInt(kIdfaKey, isAllowed ? 1 : 0);
}

}  // namespace GlobalData
