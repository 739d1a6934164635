/*
 * Counts the taps while a line's turbo fills. OnPlay works out how many a full gauge needs and
 * shows the counter; a touch message raises the count, and the separate turbo message turns the
 * page, whatever the count has reached.
 */
#include "tutorial/intro/TutorialStatePageIntro_07.h"

#include <cmath>

#include "TableKeys/Define.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"

void TutorialStatePageIntro_07::OnPlay() {
    curCount = 0;
    const double step = DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_GAUGE_INCREASE);
    // A full gauge is 1, so a step of 0.3 needs ceil(3.33) = 4 taps. A step of zero or less gives
    // 0 and avoids the division.
    maxCount = step > 0 ? static_cast<int>(std::ceil(1 / step)) : 0;

    // Taps on the hole fill the line's turbo; the line itself says when it is full.
    UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get();
    if (focus && focus->OnEnterCounter(*CurrentTableTutorialData)) ShowCount();
}

void TutorialStatePageIntro_07::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::TutorialFactoryLineTurboTouch) {
        ++curCount;
        ShowCount();
    } else if (message.Id() == eMessage::TutorialFactoryLineTurbo) {
        TutorialManager::Instance()->NextTutorialPage();
    }
}

void TutorialStatePageIntro_07::ShowCount() const {
    if (UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get()) focus->ShowFingerCount(curCount, maxCount);
}
