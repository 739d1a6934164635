/*
 * Decides when each kind of goal is met and passes it on to OnComplete. Threshold goals compare
 * the player's saved progress with the row's value, while line goals look at the one line that a
 * message or the game data hands them. The archer's purchase also starts a routine on the manager
 * that switches the scroll hint, and both ways out of a line goal stop it.
 */
#include "tutorial/guide/GuideStates.h"

#include "TableKeys/FactoryLine.h"
#include "battle/world/StageStateWorld.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/base/Format.h"
#include "engine/camera/Camera.h"
#include "engine/routines/Routines.h"
#include "factory/StageWorldFactory.h"
#include "factory/line/FactoryLine.h"
#include "flow/LocalizeManager.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/guide/UIGuideManager.h"
#include "tutorial/guide/UIGuideScroll.h"

namespace {

// The hint shows while the archer line lies in the lowest part of the screen.
constexpr float kHintViewportY = 0.4f;
constexpr float kHintPollSeconds = 0.2f;

Routine FollowArcherLine() {
    auto* world = dynamic_cast<StageStateWorld*>(GameStateManager::Instance()->GetStageState(eGameState::World));
    FactoryLine* line =
        world && world->Factory ? world->Factory->FindFactoryLine(TableKeys::FactoryLine_150020002) : nullptr;
    if (!line) co_return;
    // Held as a Ref so that the check in the loop notices a line destroyed between two polls.
    const Ref<FactoryLine> archer = line;
    for (;;) {
        UIGuideManager* manager = UIGuideManager::Instance();
        UIGuideScroll* hint = manager->GuideScroll.Get();
        if (!manager->IsShow() || !archer || !hint) {
            if (hint) hint->SetActive(false);
            co_return;
        }
        // A line at viewport height 0.35 shows the hint; one at 0.4 or above hides it.
        const bool isLow = Screen::WorldToViewport(archer->GetNode()->Position()).y < kHintViewportY;
        if (hint->ActiveSelf() != isLow) hint->SetActive(isLow);
        co_await Seconds(kHintPollSeconds);
    }
}

}  // namespace

void GuideStateThreshold::OnEvent(EventMessage& message) {
    BaseGuideState::OnEvent(message);
    if (message.Id() == retest) Test();
}

void GuideStateThreshold::Test() {
    if (IsMet()) OnComplete();
}

bool GuideStatePower::IsMet() const {
    // Strictly above: with a value of 100, a power of 100 does not meet the goal, whereas stage
    // and level goals are met on reaching theirs.
    return DataManager::GameData().FactoryLineListPower() > Infinite(TableGuideData.value);
}

std::string GuideStateStage::Text() const {
    // No name is passed, so the value is {0} in this text, not {1} as in the base.
    return Format(LocalizeManager::Localize(TableGuideData.stringKey), TableGuideData.value);
}

bool GuideStateStage::IsMet() const {
    return DataManager::UserData().stageData.bestStage >= TableGuideData.value;
}

bool GuideStateUserLevel::IsMet() const {
    return DataManager::UserData().level >= TableGuideData.value;
}

// Nothing is tested when the banner has slid in; only a message that arrives while this goal is
// held completes it.
void GuideStateVacation::OnEvent(EventMessage& message) {
    BaseGuideState::OnEvent(message);
    if (message.Id() == eMessage::GuideVacation) OnComplete();
}

void GuideStateFactoryLine::OnEvent(EventMessage& message) {
    BaseGuideState::OnEvent(message);
    if (message.Id() == eMessage::OnFactoryLinePurchace || message.Id() == eMessage::OnFactoryLineLevelUp) {
        Test(message.GetData<FactoryLineData>(0));
    }
}

void GuideStateFactoryLine::OnShowComplete() {
    Test(DataManager::GameData().GetFactoryLineData(ClassType).get());
    // The test above may have completed the goal, so the hint starts only if the manager still
    // holds this one. The check stands first in the condition below, ahead of the reads of the
    // goal's own fields.
    const bool isShowing = UIGuideManager::Instance()->GuideState.get() == this;
    if (isShowing && ClassType == eClassType::Bow &&
        static_cast<eGuideCompleteType>(TableGuideData.completeType) == eGuideCompleteType::New) {
        UIGuideManager::Instance()->Rerun(FollowArcherLine(), kFingerTag);
    }
}

// A missing line or one of another class is ignored. With type Count and value 10, a line at level
// 10 meets the goal; with another type only the purchase matters and the value is not read.
void GuideStateFactoryLine::Test(const FactoryLineData* line) {
    if (!line || line->classType != ClassType) return;
    const bool isMet = static_cast<eGuideCompleteType>(TableGuideData.completeType) == eGuideCompleteType::Count
                           ? line->level >= TableGuideData.value
                           : line->isBuy;
    if (isMet) OnComplete();
}

void GuideStateFactoryLine::StopScrollHint() {
    UIGuideManager* manager = UIGuideManager::Instance();
    manager->KillRoutines(kFingerTag);
    // A killed routine does not get to its own exit, which would have hidden the hint, so it is
    // hidden here.
    if (manager->GuideScroll) manager->GuideScroll->SetActive(false);
}

void GuideStateFactoryLine::OnComplete() {
    StopScrollHint();
    BaseGuideState::OnComplete();
}

void GuideStateFactoryLine::Cancel() {
    StopScrollHint();
    BaseGuideState::Cancel();
}
