// Opens features one by one. Each widget knows its feature's condition; the manager locks or unlocks it when it
// registers, and later, at fixed moments of play, unlocks it with a popup.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "flow/unlock/IContentUnlock.h"

enum class eTutorialState;

enum class eUnlockTiming { LevelUp, StageUp, TutorialStart, TutorialComplete, OnWorldTab, OnWorldMapTab, OnRelicTab };

class ContentUnlockManager final : public Singleton<ContentUnlockManager> {
public:
    void AssignIContentAccess(eContentUnlock content, IContentUnlock* widget);
    // True as well for a content that no widget waits for, and for all while content locking is off.
    bool IsContentUnlockable(eContentUnlock content) const;
    // Unlocks the waiting widgets if the content is unlockable; unless `isInit`, presents the first of them.
    void UnlockContent(eContentUnlock content, bool isInit = false);
    void UnlockTiming(eUnlockTiming timing);
    // Tests every widget ever registered again, without popups: the saved game has been replaced.
    void RefalshContentAll();

    // The condition of the widgets that a tutorial introduces: it is complete or running.
    static bool IsTutorialReached(eTutorialState tutorial);

private:
    using Widgets = std::vector<Ref<Component>>;

    void CheckContentUnlock(eContentUnlock content);
    std::vector<IContentUnlock*> Pending(eContentUnlock content) const;

    OrderedMap<eContentUnlock, Widgets> unlockDictionary;
    OrderedMap<eContentUnlock, Widgets> cachedUnlockDictionary;
};
