#include "tutorial/skill/TutorialStateSkill.h"

#include "TableKeys/Skill.h"
#include "battle/world/StageStateWorld.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/skill/SkillData.h"
#include "data/tables/records/ProgressTables.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/skill/TutorialStatePageSkill.h"

namespace {

enum Page { kDraw = 2, kEquip = 6, kBackToBattle = 8, kBarUnlock = 9, kFirstSlot = 11 };
// The skill's popup opens on the tap before; its equip button is pointed at once it has sprung open.
constexpr float kEquipDelay = 0.4f;
// The fairy that follows: a mana booster, free.
constexpr int kFairyMpBooster = 2;
constexpr int kFairyFree = 0;

}  // namespace

void TutorialStateSkill::OnEnter() {
    BaseTutorialState::OnEnter();
    GameData& game = DataManager::GameData();
    // Copies by key: the tutorial runs only while the player owns no skill, so every copy is a fresh one.
    for (const auto& skill : game.SkillDataList()) tempSkillDataList.push_back(std::make_shared<SkillData>(skill->Key));
    for (const auto& slot : game.SkillSlotDataList()) {
        auto copy = std::make_shared<SkillSlotData>();
        copy->isLock = slot->isLock;
        if (slot->skillData) copy->skillData = std::make_shared<SkillData>(slot->skillData->Key);
        tempSkillSlotDataList.push_back(std::move(copy));
    }
    game.currentSkillDataList = &tempSkillDataList;
    game.currentSkillSlotDataList = &tempSkillSlotDataList;
    newSkillData = game.GetDrawSkillData(TableKeys::Skill_SupportUnit_251010006);
    originalSkillData = newSkillData ? game.GetSkillData(newSkillData->Key) : nullptr;
}

void TutorialStateSkill::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kDraw: SetPage(std::make_unique<TutorialStatePageSkill_02>(*this)); break;
        case kBackToBattle: SetPage(std::make_unique<TutorialStatePageSkill_08>()); break;
        case kBarUnlock: SetPage(std::make_unique<TutorialStatePageSkill_09>()); break;
        case kFirstSlot: SetPage(std::make_unique<TutorialStatePageSkill_11>()); break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

float TutorialStateSkill::PageDelay() const {
    return CurrentTableTutorialData && CurrentTableTutorialData->pageNum == kEquip ? kEquipDelay : 0;
}

void TutorialStateSkill::OnClose() {
    RestoreLists();
    BaseTutorialState::OnClose();
}

// The lists are the player's before the completion saves: a quit right after must keep the skill with the mark.
void TutorialStateSkill::OnComplete() {
    UserData& user = DataManager::UserData();
    user.skillDataList = tempSkillDataList;
    user.skillSlotDataList = tempSkillSlotDataList;
    RestoreLists();
    BaseTutorialState::OnComplete();
    EventManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::OnApperFairyBooster).SetInt(kFairyMpBooster, kFairyFree));
    if (auto* world = GameStateManager::Instance()->GetStage<StageStateWorld>()) world->CheckTutorial();
}

void TutorialStateSkill::RestoreLists() {
    GameData& game = DataManager::GameData();
    game.currentSkillDataList = nullptr;
    game.currentSkillSlotDataList = nullptr;
}
