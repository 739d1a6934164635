/*
 * Sounds a fanfare a few frames after the banner enters and closes the banner three seconds later,
 * unless it is left sooner.
 */
#include "factory/merge/automation/UISuperMergeSuccess.h"

#include "TableKeys/Sound.h"
#include "core/RoutineUtil.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"

REGISTER_COMPONENT(UISuperMergeSuccess);

namespace {
constexpr int kFanfareFrames = 3;
constexpr float kShownSeconds = 3;
}  // namespace

void UISuperMergeSuccess::OnEnter() {
    RoutineUtil::WaitFrame([] { SoundManager::OnPlay(TableKeys::Sound_SFXBoosterComplete1); }, kFanfareFrames);
    Rerun(CloseLater(), "Close");
    UIBasePopup::OnEnter();
}

void UISuperMergeSuccess::OnLeave() {
    // Ends a CloseLater that is still waiting, so it cannot call ClosePopup for a banner already
    // left.
    KillRoutines();
    UIBasePopup::OnLeave();
}

Routine UISuperMergeSuccess::CloseLater() {
    co_await Seconds(kShownSeconds);
    ClosePopup();
}
