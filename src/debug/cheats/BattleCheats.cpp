#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "debug/cheats/CheatSystem.h"
#include "flow/notice/NoticeIconManager.h"

namespace {
void MonsterKill() {
    auto* monster = dynamic_cast<UnitMonster*>(UnitManager::Instance()->GetMonster());
    // One that is dying already would pay its rewards twice.
    if (!monster || monster->IsDead()) return;
    AbilityData ability = monster->Ability();
    ability.hp = {};
    monster->SetAbility(ability);
    monster->SetState(UnitStateID::Die);
}

void JumpToStage(int stage) {
    StageData& record = DataManager::StageData();
    record.currentStage = stage;
    if (record.bestStage < stage) {
        record.bestStage = stage;
        NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldAdventure, eNoticeIconType::WorldTab});
    }
    MonsterKill();
}
}  // namespace

void Cheats::AddBattle() {
    Add("Stage", JumpToStage);
    Add("StageNext", [] { JumpToStage(SaturateAdd(DataManager::StageData().currentStage, 1)); });
    // The battle picks its own monsters, so the two that name one can only make room for the next.
    Add("Monster", [](const CheatArguments& arguments) {
        if (arguments.Count() > 0) MonsterKill();
    });
    Add("MonsterKill", MonsterKill);
    Add("MonsterNext", MonsterKill);
    Add("BoosterApear", [] {
        for (eBoosterType type : {eBoosterType::Gold, eBoosterType::Product}) {
            EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnAppearBooster).SetInt(type));
        }
    });
}
