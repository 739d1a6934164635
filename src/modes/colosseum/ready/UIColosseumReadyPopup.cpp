/*
 * Times the countdown and hands over to the match. OnEnter draws the shuffle moments and fills
 * both frames, StartCount then plays the moments in order, and StartPvP stores both orders before
 * the fade restarts the game in the colosseum state.
 */
#include "modes/colosseum/ready/UIColosseumReadyPopup.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "modes/colosseum/ColosseumRun.h"
#include "modes/colosseum/ready/UIColosseumReadyFrame.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIColosseumReadyPopup);

using namespace TableKeys;

namespace {

// A shuffle never comes in the first moment nor in the last second and a half, when the player could not see it.
constexpr float kEarliestShuffle = 0.1f;
constexpr float kLatestShuffleBeforeEnd = 1.5f;

}  // namespace

void UIColosseumReadyPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("CountTxt", CountTxt);
    bind.Field("ShuffleTxt", ShuffleTxt);
    bind.Field("TeamFrame", TeamFrame);
    bind.Field("AIFrame", AIFrame);
}

void UIColosseumReadyPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
    // Must come before ResetShuffle and StartCount, which read the count and the times it sets.
    SetShuffle();
    TeamFrame->OnEnter();
    AIFrame->OnEnter();
    ResetShuffle();
    Run(StartCount());
}

void UIColosseumReadyPopup::SetShuffle() {
    ShuffleTime.clear();
    ShuffleCount = DataManager::GetDefineInt(Define_PVP_AI_SHUFFLEMAX);
    const int n = Random::Range(0, ShuffleCount + 1);
    // With a ready time of 10 seconds, the moments fall between 0.1 and 8.5.
    const float latest = DataManager::GetDefineValue(Define_PVP_READYTIME) - kLatestShuffleBeforeEnd;
    for (int i = 0; i < n; ++i) ShuffleTime.push_back(Random::Range(kEarliestShuffle, latest));
    // StartCount waits on one moment at a time, so unsorted times such as 6 and 2 would hold the
    // second back until after 6.
    std::ranges::sort(ShuffleTime);
}

// The text tells the most shuffles there may be, not how many were drawn.
void UIColosseumReadyPopup::ResetShuffle() {
    ShuffleTxt->SetText(Format(LocalizeManager::Localize(Localize_Colosseum25), ShuffleCount));
}

Routine UIColosseumReadyPopup::StartCount() {
    const float ready = DataManager::GetDefineValue(Define_PVP_READYTIME);
    float elapsed = 0;
    std::size_t nextShuffle = 0;
    while (elapsed < ready) {
        // The cast cuts the fraction off: from 10 seconds the text shows 10 for the first frame,
        // then 9, and 0 through the last second.
        CountTxt->SetText(Format(LocalizeManager::Localize(Localize_Colosseum24), static_cast<int>(ready - elapsed)));
        elapsed += Time::DeltaTime();
        // At most one shuffle a frame: if two moments pass in one long frame, the second follows
        // in the next.
        if (nextShuffle < ShuffleTime.size() && elapsed > ShuffleTime[nextShuffle]) {
            AIFrame->Shuffle(0);
            ++nextShuffle;
        }
        co_await NextFrame();
    }
    StartPvP();
}

void UIColosseumReadyPopup::StartPvP() {
    TeamFrame->SetPvPTeam();
    AIFrame->SetPvPTeam();
    // The close lock set in OnEnter is lifted only here, just before the popups are cleared. The
    // popup may be gone by the time the fade calls back, hence the test of the reference.
    ColosseumRun::Fade([self = Ref(this)] {
        if (self) self->SetCloseLock(false);
        UIPopupManager::Instance()->ClearPopup();
        GameManager::Instance()->OnRestartGame(eGameState::Colosseum);
    });
}

void UIColosseumReadyPopup::OnLeave() {
    UIBasePopup::OnLeave();
    TeamFrame->OnLeave();
    // Stops a countdown still running, so that it cannot start the match after the popup has left.
    KillRoutines();
}
