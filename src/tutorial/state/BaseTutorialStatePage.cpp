#include "tutorial/state/BaseTutorialStatePage.h"

#include "core/bus/EventMessage.h"
#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "tutorial/overlay/UICutsceneTalk.h"

void BaseTutorialStatePage::OnEnter(const TableTutorialData* current, const TableTutorialData* previous) {
    CurrentTableTutorialData = current;
    PrevTableTutorialData = previous;
}

void BaseTutorialStatePage::OnPlay() {
    const TableTutorialData& row = *CurrentTableTutorialData;
    TutorialManager* manager = TutorialManager::Instance();
    if (!row.focusKey.empty() && !ShowFocus()) return;
    if (!row.scriptKey.empty() && manager->Talk) {
        const bool isEnter = !PrevTableTutorialData || PrevTableTutorialData->scriptKey.empty();
        manager->Talk->PlaceClearOf(row.focusKey.empty() || !manager->Focus ? nullptr : manager->Focus->Hole());
        manager->Talk->OnEnter(row, isEnter);
    }
    if (row.duration > 0) Run(CorDelay());
}

bool BaseTutorialStatePage::ShowFocus(bool isFingerActive) {
    const TableTutorialData& row = *CurrentTableTutorialData;
    // A target that never registered, or has gone, leaves nothing to point at: the tutorial gives up and starts
    // again at its next call.
    if (!TutorialManager::GetFocusObject(row.focusKey)) {
        OnClose();
        return false;
    }
    if (UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get()) {
        focus->Initialize();
        focus->SetFingerActive(isFingerActive);
        focus->OnEnter(row);
    }
    return true;
}

void BaseTutorialStatePage::OnClose() {
    TutorialManager::Instance()->OnEvent(EventMessage::Create(eMessage::CloseTutorial));
}

Routine BaseTutorialStatePage::CorDelay() {
    co_await Seconds(CurrentTableTutorialData->duration);
    TutorialManager::Instance()->NextTutorialPage();
}

void BaseTutorialStatePage::Run(Routine routine) {
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.push_back(Routines::Run(std::move(routine)));
}

void BaseTutorialStatePage::StopRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Kill();
    OnStop();
}
