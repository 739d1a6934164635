/*
 * Waits, then hands over to the base OnPlay, popup check included.
 */
#include "tutorial/state/TutorialStatePageDelayed.h"

namespace {

constexpr float kDelaySeconds = 0.5f;

}  // namespace

Routine TutorialStatePageDelayed::CorShow() {
    co_await Seconds(kDelaySeconds);
    BaseTutorialStatePage::OnPlay();
}
