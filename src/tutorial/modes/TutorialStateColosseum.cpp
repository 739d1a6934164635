/*
 * Routes the bus by page: the nickname page gets its messages directly, other pages go through the
 * base state.
 */
#include "tutorial/modes/TutorialStateColosseum.h"

#include "core/bus/EventMessage.h"
#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"

void TutorialStateColosseum::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kNicknamePage) {
        SetPage(std::make_unique<TutorialStateColosseum_03>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateColosseum::OnEvent(EventMessage& message) {
    auto* nickname = dynamic_cast<TutorialStateColosseum_03*>(CurPage);
    if (!nickname) return BaseTutorialState::OnEvent(message);
    // A CloseTutorial that the page did not start itself falls through to the page, which ignores
    // everything except OnFocusComplete.
    if (message.Id() == eMessage::CloseTutorial && nickname->IsClosing()) return OnClose();
    nickname->OnEvent(message);
}

void TutorialStateColosseum_03::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::OnFocusComplete) return;
    TutorialManager* manager = TutorialManager::Instance();
    manager->SetLockScreen(false);
    manager->HideFocusAndTalk();
}

void TutorialStateColosseum_03::OnClose() {
    // Raised before the base closes, so that a CloseTutorial arriving during that call already
    // finds it set.
    isClosing = true;
    BaseTutorialStatePage::OnClose();
}
