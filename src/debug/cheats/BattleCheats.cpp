/*
 * Registers the console commands that move the player to another stage, replace the monster or
 * announce boosters. The stage and monster commands write their value first and call FellMonster
 * last, so the change is in place before the next monster is due.
 */
#include "battle/units/FellMonster.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "debug/cheats/CheatSystem.h"
#include "engine/Engine.h"
#include "flow/notice/NoticeIconManager.h"

namespace {
// The battle picks its own monsters, so the commands that name one only note it and make room for the next.
struct CheatData {
    static CheatData& Current() { return Engine::Current().Service<CheatData>(); }
    std::string MonsterKey;
};

void ChooseMonster(std::string_view key) {
    CheatData::Current().MonsterKey = key;
    FellMonster();
}

void JumpToStage(int stage) {
    StageData& record = DataManager::StageData();
    record.currentStage = stage;
    // The best stage only rises: with a best of 50, a jump to 20 leaves it at 50 and raises no
    // notice.
    if (record.bestStage < stage) {
        record.bestStage = stage;
        NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldAdventure, eNoticeIconType::WorldTab});
    }
    FellMonster();
}
}  // namespace

void Cheats::AddBattle() {
    Add("Stage", JumpToStage);
    Add("StageNext", [] { JumpToStage(SaturateAdd(DataManager::StageData().currentStage, 1)); });
    Add("Monster", [](const CheatArguments& arguments) {
        if (arguments.Count() > 0) ChooseMonster(arguments.ConvertName());
    });
    Add("MonsterKill", FellMonster);
    Add("MonsterNext", [] {
        // The noted key is read as a number, so "12" becomes "13". With no key noted, or one that
        // is no number, the result is "1".
        ChooseMonster(std::to_string(SaturateAdd(CheatArguments(CheatData::Current().MonsterKey).ConvertNumber(), 1)));
    });
    Add("BoosterApear", [] {
        for (eBoosterType type : {eBoosterType::Gold, eBoosterType::Product}) {
            EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnAppearBooster).SetInt(type));
        }
    });
}
