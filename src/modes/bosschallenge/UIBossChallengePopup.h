// The boss challenges' lobby, reached from the world map and the relic tab.
#pragma once

// TODO(bosschallenge): until there is one, the buttons that would open it stay hidden.
namespace UIBossChallengePopup {

inline bool IsAvailable() {
    return false;
}
inline void Open() {}

}  // namespace UIBossChallengePopup
