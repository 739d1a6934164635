// What belongs to the build or to the install rather than to a saved game: the build flags, and the values kept in the
// preferences, which outlive a deleted save.
#pragma once

#include <string>
#include <string_view>

#include "core/SerializeDateTime.h"
#include "data/enums/SystemLanguage.h"
#include "engine/base/Math.h"

// The build flags. A change lasts until the game ends.
struct ScriptableGlobalData final {
    bool IsTestMode = false;
    bool IsDestroyData = false;  // Wipes the save at every start.
    bool IsShowTutorial = true;
    bool IsContentLock = true;  // Features open as the player progresses.
    bool IsShowPrologue = true;
    bool IsGuidCheck = false;  // Refuses a save copied from another install.
    Vec2 StendardResolution{1080, 2160};
    SystemLanguage ForceLanguage = SystemLanguage::English;  // Applies in test mode.
    int BundleVersionCode = 1;

    // Sets a flag from text: true, false, 1 or 0, or else a number. False for an unknown name or an unfit value.
    bool Set(std::string_view name, std::string_view value);
};

namespace GlobalData {

ScriptableGlobalData& Data();

inline bool IsTestMode() {
    return Data().IsTestMode;
}
inline bool IsDestroyData() {
    return Data().IsDestroyData;
}
inline bool IsShowTutorial() {
    return Data().IsShowTutorial;
}
inline bool IsContentLock() {
    return Data().IsContentLock;
}
inline bool IsShowPrologue() {
    return Data().IsShowPrologue;
}
inline bool IsGuidCheck() {
    return Data().IsGuidCheck;
}
inline Vec2 StendardResolution() {
    return Data().StendardResolution;
}
inline SystemLanguage ForceLanguage() {
    return Data().ForceLanguage;
}
inline int BundleVersionCode() {
    return Data().BundleVersionCode;
}

// The id of this install, made when first asked for.
std::string Guid();
void SetGuid(const std::string& guid);

// Whether the player wants to be signed in to the game services.
bool IsServiceLogin();
void SetIsServiceLogin(bool isWanted);

// The last cloud load; on a fresh install, a day ago.
SerializeDateTime CloudLoadTime();
void StampCloudLoadTime();

// From remote config.
int TableIndex();
void SetTableIndex(int index);
int AbTest();
void SetAbTest(int group);

// Whether the player allows the use of the advertising id.
bool IDFA();
void SetIDFA(bool isAllowed);

}  // namespace GlobalData
