/*
 * Registers commands for tutorials, quests, skills, training, relics, items and skins. They work
 * on the live GameData, and where other values hang on a change, the helper also runs the update
 * for them, as ChangeSkins does with the skin effect. TutorialComplete is the one command that
 * runs over several frames, as a routine.
 */
#include "TableKeys/Skill.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/training/TrainingData.h"
#include "debug/cheats/CheatSystem.h"
#include "engine/routines/Routines.h"
#include "flow/states/GameStateManager.h"
#include "modes/raid/lobby/UIRaidPopup.h"
#include "modes/raid/shop/UIRaidShopPopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/guide/UIGuideManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {
GameData& Game() {
    return DataManager::GameData();
}

void GetAllSkill() {
    using namespace TableKeys;
    for (std::string_view key :
         {Skill_Matero_251010001, Skill_Frost_251010002, Skill_Lightning_251010003, Skill_SuperHero_251010004,
          Skill_Invincible_251010010, Skill_SupportUnit_251010006, Skill_ZombieUnit_251010009,
          Skill_GhostGold_251010007, Skill_StatueGold_251010005, Skill_FoodHP_251010008}) {
        Game().SkillDataList().push_back(std::make_shared<SkillData>(key));
    }
}

void UnlockItemAll(int grade) {
    for (const auto& line : Game().FactoryLineDataList()) {
        // Stops at the first line not yet bought, which relies on the bought lines standing first
        // in the list.
        if (!FactoryDataExtensions::IsBuy(*line)) return;
        // The two lists are taken by pointer, so the loop changes the items in place without
        // copying either list.
        for (const auto* items : {&line->helmetItemDataList, &line->weaponItemDataList}) {
            for (const auto& item : *items) {
                item->isLock = false;
                item->level = 1;
                // A missing grade, or one below 1, counts as 1.
                ItemDataExtensions::SetGrade(*item, std::max(grade, 1));
            }
        }
    }
}

void FinishDailyTasks() {
    for (const auto& task : Game().userData.questData.dailyData.taskDataList) {
        // Each task gets its own goal as its value, and all are marked before the single event
        // goes out, so listeners see the finished state.
        task->currentValue = task->destinationValue;
        task->isReward = true;
    }
    EventManager::Instance()->OnEvent(eMessage::OnRewardQuestTask);
}

// Applies one change to the costume skins and the item skins alike, then updates the skin effect
// once for all of them. Code that alters skins should go through here so that the effect does not
// fall behind.
void ChangeSkins(const std::function<void(SkinData&)>& change) {
    for (const auto* skins : {&Game().SkinCostumeDataList(), &Game().SkinItemDataList()}) {
        for (const auto& skin : *skins) change(*skin);
    }
    Game().UpdateSkinEffect();
}

void SetSkinsOwned(int classType, bool isOwned) {
    ChangeSkins([=](SkinData& skin) {
        // Skins of other classes keep their state; isLock and isGain are always set as opposites
        // for those that match.
        if (SkinDataExtensions::GetClassType(skin) != static_cast<eClassType>(classType)) return;
        skin.isLock = !isOwned;
        skin.isGain = isOwned;
    });
}

// Sets the first training in the key list whose table row has this location, then returns. Keys
// without a row are skipped, and a location that none has changes nothing.
void TrainingLevel(int location, int level) {
    for (const std::string& key : Game().TrainingKeyList) {
        const TableTrainingData* row = DataManager::GetTableTrainingData(key);
        if (!row || row->locationNum != location) continue;
        // As a bought level would, so that its effect and what it opens follow at once rather than at the next start.
        TrainingData& training = *Game().GetTrainingData(key);
        training.level = level;
        GameData_TrainingData_Extensions::UpdateAllEffectValues(training);
        GameData_TrainingData_Extensions::UpdateUnLock(training);
        Game().UpdateSkinEffect();
        return GameStateManager::Instance()->OnRenewal();
    }
}

// Pages through whatever tutorial runs, and any it leads into, a little slower than the pause between two pages.
Routine CorTutorialComplete() {
    constexpr float kPageSeconds = 0.07f;
    // Asked again before each page, so the loop goes on into a following tutorial and ends when
    // none is running. The wait hands control back to the game between pages.
    while (TutorialManager::Instance()->RunningState()) {
        TutorialManager::Instance()->NextTutorialPage();
        co_await Seconds(kPageSeconds);
    }
    // Also reached when no tutorial was running, so the command clears the overlays in that case
    // too.
    TutorialManager::Instance()->HideOverlays();
}

// The first word names the relic and the second is the amount, so a missing amount gives 0. An
// unknown name leaves row null and nothing is given. The relic's type from the table serves as the
// reward type.
void AddRelic(const CheatArguments& arguments) {
    const auto relic = Game().GetRelic(arguments.ConvertName());
    const TableRelicData* row = relic ? DataManager::GetTableRelicData(relic->Key) : nullptr;
    if (row) Game().AddReward({static_cast<eRewardType>(row->relicType), arguments.ConvertNumber(1)});
}
}  // namespace

void Cheats::AddProgression() {
    Add("Tutorial",
        [](int state) { TutorialManager::Instance()->OnTutorial(static_cast<eTutorialState>(state), true); });
    Add("TutorialComplete", [] { Routines::Run(CorTutorialComplete(), {.owner = TutorialManager::Instance()}); });
    Add("Guide", [](int number) { UIGuideManager::Instance()->OnGuide(number); });
    Add("UserLevel", [](int level) { Game().userData.level = level; });
    Add("UnlcokQuestDailyTaskAll", FinishDailyTasks);
    Add("GetAllSkill", GetAllSkill);
    Add("TrainingLevel", TrainingLevel);
    Add("AddRelic", AddRelic);

    Add("UnlockItemAll", UnlockItemAll);
    Add("ItemLevelAll", [](int level) {
        for (const auto& item : Game().ItemDataList()) item->level = level;
    });
    Add("ItemLevel", [](int index, int level) {
        // An index outside the list is ignored.
        if (index >= 0 && index < std::ssize(Game().ItemDataList())) Game().ItemDataList()[index]->level = level;
    });

    Add("UnlockSkinCharacter", [](int classType) { SetSkinsOwned(classType, true); });
    Add("ClearSkinCharacter", [](int classType) {
        // Every item goes back to its default skin first, whatever class was named, so that none
        // still wears a skin that is about to be locked.
        for (const auto& item : Game().ItemDataList()) item->skinKey = ItemDataExtensions::GetDefaultSkinKey(*item);
        SetSkinsOwned(classType, false);
    });
    Add("SkinItemRemove", [](const CheatArguments& arguments) {
        // Compares the key with the whole text after the command, blanks included. The matching
        // skin loses isGain, the others keep theirs, and isLock is not touched.
        ChangeSkins([&](SkinData& skin) { skin.isGain = skin.isGain && skin.Key != arguments.text; });
        GameStateManager::Instance()->OnRenewal();
        UIPopupManager::Instance()->RenewalPopup<UIRaidPopup>();
        UIPopupManager::Instance()->RenewalPopup<UIRaidShopPopup>();
    });
}
