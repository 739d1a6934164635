#include "tutorial/intro/TutorialStateClciker_02.h"

#include <cmath>

#include "TableKeys/Define.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/unit/UnitData.h"
#include "engine/scene/Node.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"

namespace {

constexpr float kSettleSeconds = 1;
// The fingertip touches the monster just above its feet (in world units), so that the finger, hanging below, hides
// little of it.
constexpr Vec2 kFingerAboveFeet{0, 0.8f};

void Advance() {
    TutorialManager::Instance()->OnEvent(EventMessage::Create(eMessage::NextTutorialPage));
}

}  // namespace

void TutorialStateClciker_02::OnPlay() {
    monster = UnitManager::Instance()->GetMonster();
    if (!monster) return Advance();

    const double hp = static_cast<float>(monster->Ability().maxHP);
    const double tap = DataManager::GetDefineValue(TableKeys::Define_TOUCHPOWER_DEFALUT);
    maxCount = tap > 0 ? static_cast<int>(std::ceil(hp / tap)) : 0;

    // Every tap on the hole is a tap on the battlefield, and none tells the tutorial anything.
    if (UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get();
        focus && focus->OnEnterCounter(*CurrentTableTutorialData)) {
        focus->RectFinger->SetPosition(monster->GetNode()->Position() + kFingerAboveFeet);
        ShowCount();
    }
    Run(CorWaitDeath());
}

Routine TutorialStateClciker_02::CorWaitDeath() {
    co_await Seconds(kSettleSeconds);
    if (IsMonsterGone()) {
        Advance();
        co_return;
    }
    monster->OnCallbackDead.Add({this, &TutorialStateClciker_02::OnMonsterDead});
}

void TutorialStateClciker_02::OnMonsterDead(BaseUnit* /*unit*/) {
    monster = nullptr;
    TutorialManager::Instance()->NextTutorialPage();
}

// A page paged past, or a tutorial ended, must not advance whatever runs when this monster falls later.
void TutorialStateClciker_02::OnStop() {
    if (monster) monster->OnCallbackDead.Remove({this, &TutorialStateClciker_02::OnMonsterDead});
}

bool TutorialStateClciker_02::IsMonsterGone() const {
    return !monster || monster->IsDead() || UnitManager::Instance()->GetMonster() != monster.Get();
}

void TutorialStateClciker_02::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::TutorialClickerTouch) return;
    ++curCount;
    ShowCount();
}

void TutorialStateClciker_02::ShowCount() const {
    if (UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get()) focus->ShowFingerCount(curCount, maxCount);
}
