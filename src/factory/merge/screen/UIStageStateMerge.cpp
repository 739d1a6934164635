/*
 * Passes the life of the merge screen and its events on to the furnace, the stone button and the
 * automaton frame, and holds no game state of its own. The stone button is renewed on entry, on a
 * general renewal and whenever the pieces change.
 */
#include "factory/merge/screen/UIStageStateMerge.h"

#include "TableKeys/Define.h"
#include "core/RoutineUtil.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "factory/merge/automation/Automaton.h"
#include "factory/merge/automation/UIMergeAutoMergeFrame.h"
#include "factory/merge/reinforce/UIStageStateMergeBlastFurnaceSection.h"
#include "factory/merge/screen/UIMergeCreateStoneFrame.h"

REGISTER_COMPONENT(UIStageStateMerge);

void UIStageStateMerge::OnStart() {
    UIBaseStageState::OnStart();
    AutoMergeFrame->OnStart();
}

void UIStageStateMerge::OnEnter() {
    UIBaseStageState::OnEnter();
    // The furnace's pace is scaled by this distance, so it is measured again at each entry.
    mergeSection->GetSpeed();
    CreateStoneFrame->OnRenewal();
    AutoMergeFrame->OnEnter();
}

// The base's OnLeave is not called, so nothing that it does happens here; only the automaton frame
// is told.
void UIStageStateMerge::OnLeave() {
    AutoMergeFrame->OnLeave();
}

void UIStageStateMerge::OnRenewal() {
    CreateStoneFrame->OnRenewal();
}

void UIStageStateMerge::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnNewDiscoveryMergeStone:
            AutoMergeFrame->StartTimers();
            // Equal, not at least: with an unlock step of 10, reaching 10 logs the starting levels
            // and reaching 11 does not log them again.
            if (DataManager::UserData().discoveryMergeItemStep ==
                DataManager::GetDefineInt(TableKeys::Define_AUTO_UNLOCKLV)) {
                Automaton::Merge.LogLevel();
                Automaton::Create.LogLevel();
            }
            break;
        case eMessage::OnRenewalMergePiece: CreateStoneFrame->OnRenewal(); break;
        case eMessage::OnUpgradeAutoCreate: AutoMergeFrame->OnReflashAutoCreateTimerDuration(); break;
        case eMessage::OnUpgradeAutoMerge: AutoMergeFrame->OnReflashAutoMergeTimerDuration(); break;
        default: break;
    }
}

void UIStageStateMerge::OnClear() {
    // The restart may bring another save, with other levels and another super merge.
    RoutineUtil::WaitFrame([frame = AutoMergeFrame] {
        // A frame has passed since the capture, so the Ref may have gone empty.
        if (frame) frame->OnStart();
    });
}

void UIStageStateMerge::Bind(Binder& bind) {
    UIBaseStageState::Bind(bind);
    bind.Field("Furnace", mergeSection);
    bind.Field("CreateStoneFrame", CreateStoneFrame);
    bind.Field("AutoMergeFrame", AutoMergeFrame);
}
