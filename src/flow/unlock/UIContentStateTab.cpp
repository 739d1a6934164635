/*
 * Keeps a tab locked until the player's level reaches the one set for it. Start finds the tab's
 * game state in a table, takes the content and level from that row, and then registers; the
 * manager answers with SetLock or SetUnlock. A tab without a row is never registered and starts
 * open.
 */
#include "flow/unlock/UIContentStateTab.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/states/BaseGameState.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIContentStateTab);

namespace {

struct LockedTab {
    eGameState state;
    eContentUnlock content;
    std::string_view levelDefine;
};

// The world map and skill rows share one level key, so those tabs open together.
constexpr LockedTab kLockedTabs[] = {
    {eGameState::WorldMap, eContentUnlock::WorldMap, TableKeys::Define_WORLDMAP_STATE_BUTTON_UNLOCK_LEVEL},
    {eGameState::Skill, eContentUnlock::Skill, TableKeys::Define_WORLDMAP_STATE_BUTTON_UNLOCK_LEVEL},
    {eGameState::Merge, eContentUnlock::Merge, TableKeys::Define_MERGE_STATE_BUTTON_UNLOCK_LEVEL},
    {eGameState::Training, eContentUnlock::Training, TableKeys::Define_TRAINING_STATE_BUTTON_UNLOCK_LEVEL},
    {eGameState::Shop, eContentUnlock::Shop, TableKeys::Define_SHOP_STATE_BUTTON_UNLOCK_LEVEL},
};

}  // namespace

void UIContentStateTab::Bind(Binder& bind) {
    BindGameState(bind, gameState);
    bind.Field("TouchBlock", TouchBlock);
    bind.Field("LockIcon", LockIcon);
    // The same element is bound twice: as a node to show and hide, and as an animator to shake.
    bind.Field("LockIcon", lockShake);
    bind.Field("levelText", levelText);
    bind.Field("ContentTablIcon", ContentTablIcon);
    bind.Action("OnLockedClick", &UIContentStateTab::OnLockedClick);
}

void UIContentStateTab::Start() {
    const auto* tab = std::ranges::find(kLockedTabs, gameState, &LockedTab::state);
    if (tab == std::end(kLockedTabs)) return SetUnlock();
    // The constructor could only pass None, since the game state is not known until Bind. Content
    // and level must both be set before the base Start, because registering tests the condition at
    // once, and a level still at 0 would open the tab to a new player.
    eContentUnlock = tab->content;
    unlockLevel = DataManager::GetDefineInt(tab->levelDefine);
    UIBaseContent::Start();
}

bool UIContentStateTab::IsContentUnlockable() const {
    // With an unlock level of 10, level 9 is locked and level 10 is open.
    return DataManager::UserData().level >= unlockLevel;
}

void UIContentStateTab::SetLock() {
    UIContentIcon::Show(TouchBlock, true);
    UIContentIcon::Show(LockIcon, true);
    levelText->SetText(std::to_string(unlockLevel));
    ContentTablIcon->SetActive(false);
}

void UIContentStateTab::OnLockedClick() {
    lockShake->Play("Shake");
    const std::string text = Format(LocalizeManager::Localize(TableKeys::Localize_Popup108), unlockLevel);
    UIToastManager::Instance()->SetToastText(text)->OnBuild();
}

void UIContentStateTab::SetUnlock() {
    // The unlock popup activates this picture and calls SetUnlock again after giving it back,
    // which hides it here.
    ContentTablIcon->SetActive(false);
    LockIcon->SetActive(false);
    TouchBlock->SetActive(false);
    NoticeIconManager::Instance()->OnRenewalNoticeTabs();
}
