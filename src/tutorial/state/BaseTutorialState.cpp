/*
 * Drives a tutorial through its rows. OnEnter picks the first row, OnPlay enters and plays its
 * page, and OnEvent turns messages into a close, an advance or a call on the page. OnLeave steps
 * Index and starts CorLeaveDelay, which hides the overlays, waits and calls OnPlay for the next
 * row; after the last row it completes instead.
 */
#include "tutorial/state/BaseTutorialState.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneTalk.h"
#include "tutorial/state/BaseTutorialStatePage.h"

namespace {

// Long enough for the tap that advanced the row to end before the next row's overlays appear.
constexpr float kLeaveSeconds = 0.05f;

const std::vector<const TableTutorialData*>& Rows() {
    return DataManager::GameData().CurrenTableTutorialDataList;
}

}  // namespace

BaseTutorialState::BaseTutorialState() : DefaultPage(std::make_unique<BaseTutorialStatePage>()) {}
BaseTutorialState::~BaseTutorialState() {
    // The pause routine works on this object's members, so it must not outlive them.
    StopRoutines();
}

void BaseTutorialState::OnEnter() {
    Index = 0;
    CurrentTableTutorialData = Rows().empty() ? nullptr : Rows().front();
    PrevTableTutorialData = nullptr;
}

void BaseTutorialState::SetPage(std::unique_ptr<BaseTutorialStatePage> page) {
    // This destroys the previous own page, so CurPage has to be moved to the new one straight
    // away.
    ownPage = std::move(page);
    CurPage = ownPage.get();
}

void BaseTutorialState::OnPlay() {
    if (!CurPage) CurPage = DefaultPage.get();
    CurPage->OnEnter(CurrentTableTutorialData, PrevTableTutorialData);
    // The page's entry may already have closed the tutorial, which then ended this state.
    if (TutorialManager::Instance()->RunningState() != this) return;
    CurPage->OnPlay();
}

void BaseTutorialState::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::CloseTutorial: return OnClose();
        case eMessage::NextTutorialPage:
        case eMessage::OnTalkComplete:
        case eMessage::OnFocusComplete: return OnLeave();
        default:
            if (CurPage) CurPage->OnEvent(message);
    }
}

void BaseTutorialState::OnLeave() {
    // One tap may report itself through more than one message; those arriving during the pause
    // must not skip a row.
    if (isLeaving) return;
    if (CurPage) {
        CurPage->OnLeave();
        CurPage->StopRoutines();
    }
    TutorialManager* manager = TutorialManager::Instance();
    // A row left early must not have its talk report itself done on the next one.
    if (manager->Talk) manager->Talk->StopTimer();
    ++Index;
    // With three rows, leaving the one at index 2 makes Index 3: the tutorial completes and no row
    // is read.
    if (Index >= static_cast<int>(Rows().size())) {
        manager->HideFocusAndTalk();
        return OnComplete();
    }
    CurrentTableTutorialData = Rows()[Index];
    PrevTableTutorialData = Rows()[Index - 1];
    isLeaving = true;
    onLeaveRoutineHandle = Routines::Run(CorLeaveDelay());
}

Routine BaseTutorialState::CorLeaveDelay() {
    co_await Seconds(kLeaveSeconds);
    TutorialManager::Instance()->HideFocusAndTalk();
    // The current row is already the new one, so the delay belongs to the page about to show: the
    // skill tutorial's page 6 appears about 0.05 + 0.4 = 0.45 seconds after the advance.
    if (const float delay = PageDelay(); delay > 0) co_await Seconds(delay);
    isLeaving = false;
    OnPlay();
}

void BaseTutorialState::OnClose() {
    TutorialManager::Instance()->HideFocusAndTalk();
    TutorialManager::Instance()->CloseTutorial();
}

void BaseTutorialState::OnComplete() {
    TutorialManager::Instance()->OnComplete();
}

void BaseTutorialState::StopRoutines() {
    onLeaveRoutineHandle.Kill();
    // The killed routine can no longer clear the flag, and left set it would make OnLeave ignore
    // every later advance.
    isLeaving = false;
    if (CurPage) CurPage->StopRoutines();
}
