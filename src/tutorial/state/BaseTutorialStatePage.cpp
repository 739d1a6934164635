#include "tutorial/state/BaseTutorialStatePage.h"

#include <algorithm>

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "tutorial/overlay/UICutsceneTalk.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

const UIBasePopup* FrontPopup() {
    return UIPopupManager::Instance()->CurrentPopup();
}

// What a row without a hole talks about: the target of the row after it, or else of the row before, when that row
// points at one. Keeping clear of it spares the box a jump between the two rows. A target behind the popup in front
// is out of sight, and nothing to keep clear of.
const Node* NeighbourTarget(const TableTutorialData& row) {
    const std::vector<const TableTutorialData*>& rows = DataManager::GameData().CurrenTableTutorialDataList;
    const auto at = std::ranges::find(rows, &row);
    if (at == rows.end()) return nullptr;
    const TableTutorialData* neighbour = nullptr;
    if (std::next(at) != rows.end() && !(*std::next(at))->focusKey.empty()) {
        neighbour = *std::next(at);
    } else if (at != rows.begin() && !(*std::prev(at))->focusKey.empty()) {
        neighbour = *std::prev(at);
    }
    const TutorialFocusObject* target = neighbour ? TutorialManager::GetFocusObject(neighbour->focusKey) : nullptr;
    if (!target) return nullptr;
    const UIBasePopup* popup = FrontPopup();
    return !popup || target->GetNode()->IsInside(popup->GetNode()) ? target->GetNode() : nullptr;
}

}  // namespace

const Node* BaseTutorialStatePage::FrontPopupTitle() {
    const UIBasePopup* popup = FrontPopup();
    return popup ? popup->GetNode()->Find("Ribbon") : nullptr;
}

void BaseTutorialStatePage::OnEnter(const TableTutorialData* current, const TableTutorialData* previous) {
    CurrentTableTutorialData = current;
    PrevTableTutorialData = previous;
}

void BaseTutorialStatePage::OnPlay() {
    // A popup springing in holds its buttons and title short of where they will stand, and the hole and the box
    // would be laid out by those.
    if (const UIBasePopup* popup = FrontPopup(); popup && popup->IsEntering()) return Run(CorPlayOnceStanding());
    Show();
}

Routine BaseTutorialStatePage::CorPlayOnceStanding() {
    const Ref<const UIBasePopup> popup = FrontPopup();
    while (popup && popup->IsEntering()) co_await NextFrame();
    Show();
}

void BaseTutorialStatePage::Show() {
    const TableTutorialData& row = *CurrentTableTutorialData;
    TutorialManager* manager = TutorialManager::Instance();
    if (!row.focusKey.empty() && !ShowFocus()) return;
    if (!row.scriptKey.empty() && manager->Talk) {
        const bool isEnter = !PrevTableTutorialData || PrevTableTutorialData->scriptKey.empty();
        const Node* subject = row.focusKey.empty() ? NeighbourTarget(row)
                              : manager->Focus     ? manager->Focus->Hole()
                                                   : nullptr;
        manager->Talk->PlaceClearOf(subject, FrontPopupTitle(), !isEnter);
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
