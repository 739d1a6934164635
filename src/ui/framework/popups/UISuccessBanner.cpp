/*
 * Plays its sound a few frames after opening and closes itself after three seconds, unless it
 * leaves earlier.
 */
#include "ui/framework/popups/UISuccessBanner.h"

#include "TableKeys/Sound.h"
#include "core/RoutineUtil.h"
#include "engine/routines/Routine.h"
#include "flow/SoundManager.h"

namespace {
constexpr int kFanfareFrames = 3;
constexpr float kShownSeconds = 3;
}  // namespace

void UISuccessBanner::OnEnter() {
    RoutineUtil::WaitFrame([] { SoundManager::OnPlay(TableKeys::Sound_SFXBoosterComplete1); }, kFanfareFrames);
    Rerun(CloseLater(), "Close");
    UIBasePopup::OnEnter();
}

void UISuccessBanner::OnLeave() {
    // A close still waiting here would otherwise shut a later use of the same pooled popup.
    KillRoutines();
    UIBasePopup::OnLeave();
}

Routine UISuccessBanner::CloseLater() {
    co_await Seconds(kShownSeconds);
    ClosePopup();
}
