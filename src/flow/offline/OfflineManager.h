// Turns the time away into progress: mana, and after long enough gold, pieces, stages and merges.
#pragma once

#include "core/Singleton.h"

class OfflineManager final : public Singleton<OfflineManager> {
public:
    // Pays for the time since the game was last seen running, and starts counting anew.
    void OnOfflineProcess();
    // Creates and merges stones in turn until both counts are spent or the board refuses.
    static void RecursiveOfflineMerge(int autoCreateCount, int autoMergeCount);

private:
    void OnRecovertMp();
    void OnOfflinePopup();
    static void StepTutorialAside();
};
