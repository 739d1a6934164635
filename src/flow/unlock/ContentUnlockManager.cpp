/*
 * Holds the widgets of each content in two maps: a pending one, which loses a content once it is
 * unlocked, and a cached one, which keeps the registrations so that the pending one can be
 * refilled. Registering tests the content at once and without a popup; later calls to
 * UnlockContent test it again and present it.
 */
#include "flow/unlock/ContentUnlockManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "flow/unlock/UIContentUnlockEffectPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

void ContentUnlockManager::AssignIContentAccess(eContentUnlock content, IContentUnlock* widget) {
    // A widget that is not a Component makes this cast throw std::bad_cast.
    auto& component = dynamic_cast<Component&>(*widget);
    unlockDictionary[content].emplace_back(&component);
    cachedUnlockDictionary[content].emplace_back(&component);
    CheckContentUnlock(content);
}

bool ContentUnlockManager::IsContentUnlockable(eContentUnlock content) const {
    if (!GlobalData::IsContentLock()) return true;
    const std::vector<IContentUnlock*> widgets = Pending(content);
    // One widget whose condition holds is enough to open the content for all its pending widgets.
    return widgets.empty() || std::ranges::any_of(widgets, &IContentUnlock::IsContentUnlockable);
}

void ContentUnlockManager::UnlockContent(eContentUnlock content, bool isInit) {
    const std::vector<IContentUnlock*> widgets = Pending(content);
    if (widgets.empty() || !IsContentUnlockable(content)) return;

    // SetUnlock may call UnlockContent for another content, as UIContentTab does. The loop is not
    // disturbed, because Pending returned a separate list.
    for (IContentUnlock* widget : widgets) widget->SetUnlock();
    unlockDictionary.Remove(content);
    if (isInit) return;
    UIPopupManager::Instance()->AddPopup<UIContentUnlockEffectPopup>()->SetData(widgets.front())->OnBuild();
}

void ContentUnlockManager::UnlockTiming(eUnlockTiming timing) {
    using enum eContentUnlock;
    // Contents that are already open have nothing pending and those not yet due fail their test,
    // so a timing can recur without repeating a popup.
    const auto unlock = [this](std::initializer_list<eContentUnlock> contents) {
        for (const eContentUnlock content : contents) UnlockContent(content);
    };
    // The world map's tab opens by its level, as the others do, and not only at the next launch.
    if (timing == eUnlockTiming::LevelUp) unlock({Skill, Merge, Training, Shop, Tab, WorldMap});
    // The quests are otherwise opened by their tutorial.
    if (timing == eUnlockTiming::LevelUp && !GlobalData::IsShowTutorial()) UnlockContent(UIStageQuest);
    if (timing == eUnlockTiming::OnWorldMapTab)
        unlock({JewelMiner, AdventureMap, Raid, Skill, WorldMapPvP, BossChallenge});
}

void ContentUnlockManager::RefalshContentAll() {
    for (const auto& [content, widgets] : cachedUnlockDictionary) {
        // Brings back contents that were unlocked before, so the check below can lock them again
        // under the new save.
        unlockDictionary[content] = widgets;
        CheckContentUnlock(content);
    }
}

bool ContentUnlockManager::IsTutorialReached(eTutorialState tutorial) {
    const GameData& gameData = DataManager::GameData();
    return gameData.IsTutorialComplete(tutorial) || gameData.IsTutorial(tutorial);
}

void ContentUnlockManager::CheckContentUnlock(eContentUnlock content) {
    if (IsContentUnlockable(content)) return UnlockContent(content, true);
    for (IContentUnlock* widget : Pending(content)) widget->SetLock();
}

// Leaves out widgets that have been destroyed and keeps the order of registration, so the first
// entry is the oldest one alive.
std::vector<IContentUnlock*> ContentUnlockManager::Pending(eContentUnlock content) const {
    std::vector<IContentUnlock*> alive;
    if (const Widgets* widgets = unlockDictionary.Find(content)) {
        for (Component* widget : *widgets) {
            if (widget) alive.push_back(dynamic_cast<IContentUnlock*>(widget));
        }
    }
    return alive;
}
