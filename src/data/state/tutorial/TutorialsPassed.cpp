/*
 * Judges from a player's progress which tutorials are no longer needed, and marks them complete.
 * IsPassed holds one test per tutorial, Outgrown applies it to the save's records, and Complete
 * writes the chosen states both to the records and to the running game's TutorialCompletes.
 * Judging and marking are separate calls, so the list can be looked at before anything is changed.
 */
#include "data/state/tutorial/TutorialsPassed.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/enums/HeroEnums.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/tutorial/TutorialData.h"

namespace {

// The level-up that unlocks the sword line's upgrade lesson.
constexpr int kUpgradeLessonLevel = 10;

bool HasBoughtLine(const UserData& user, eClassType classType) {
    return std::ranges::any_of(user.factoryLineDataList, [&](const auto& line) {
        return FactoryDataExtensions::IsBuy(*line) && line->classType == classType;
    });
}

bool HasBoughtAnyLine(const UserData& user) {
    return std::ranges::any_of(user.factoryLineDataList,
                               [](const auto& line) { return FactoryDataExtensions::IsBuy(*line); });
}

// A screen opened by the player's level has been in use once the player has outgrown that level.
bool IsPastLevel(const UserData& user, std::string_view unlockLevelDefine) {
    // The comparison is strict: with an unlock level of 5, a player at level 5 has not passed yet
    // and one at level 6 has.
    return user.level > DataManager::GetDefineInt(unlockLevelDefine);
}

}  // namespace

// Reads the save only and changes nothing. The tests look at lasting traces such as bought lines,
// best levels and counts, not at whether the tutorial was ever shown.
bool TutorialsPassed::IsPassed(const UserData& user, eTutorialState tutorial) {
    using namespace TableKeys;
    switch (tutorial) {
        case eTutorialState::Clicker:
        case eTutorialState::FactoryPurchase: return HasBoughtAnyLine(user);
        case eTutorialState::FactoryUpgrade:
            return std::ranges::any_of(user.factoryLineDataList, [](const auto& line) {
                // bestLevel is used, so only the highest level on record counts.
                return line->classType == eClassType::Sword && line->bestLevel >= kUpgradeLessonLevel;
            });
        case eTutorialState::GoldGear: return HasBoughtLine(user, eClassType::Bow);
        case eTutorialState::TurboBooster: return HasBoughtLine(user, eClassType::Dagger);
        // Line management follows the first draw and promotion is offered from then on: the three pass together, since
        // the world starts the management's lesson as soon as the draw's is done.
        case eTutorialState::ItemDraw:
        case eTutorialState::FactoryManagement:
        case eTutorialState::ItemPromotion: return IsPastLevel(user, Define_SHOP_STATE_BUTTON_UNLOCK_LEVEL);
        case eTutorialState::Merge: return user.discoveryMergeItemStep > 1;
        case eTutorialState::Skill: return !user.skillDataList.empty();
        case eTutorialState::Quest: return IsPastLevel(user, Define_QUEST_STATE_BUTTON_UNLOCK_LEVEL);
        case eTutorialState::WorldMap: return IsPastLevel(user, Define_WORLDMAP_STATE_BUTTON_UNLOCK_LEVEL);
        case eTutorialState::AdventureMap: return IsPastLevel(user, Define_ADVENTURE_BUTTON_UNLOCK_LEVEL);
        // The record may be absent in the save handed in, so the pointer is tested before the
        // level.
        case eTutorialState::Training: return user.trainingDataGold && user.trainingDataGold->level > 0;
        case eTutorialState::Vacation:
        case eTutorialState::VacationBooster: return user.vacationCount > 0;
        // A name of a single character does not count as chosen.
        case eTutorialState::PvP: return user.pvpNickname.size() > 1;
        case eTutorialState::None: return false;
    }
    // Reached by a number outside the enum, which a cast from the table can produce; such a state
    // is never passed.
    return false;
}

// Tutorials that are already complete are listed too; Complete skips them.
std::vector<eTutorialState> TutorialsPassed::Outgrown(const UserData& user) {
    std::vector<eTutorialState> outgrown;
    for (const auto& tutorial : user.tutorialDataList) {
        if (IsPassed(user, tutorial->tutorialState)) outgrown.push_back(tutorial->tutorialState);
    }
    return outgrown;
}

bool TutorialsPassed::Complete(GameData& game, const std::vector<eTutorialState>& tutorials) {
    UserData& user = game.userData;
    bool isMarked = false;
    for (const auto& tutorial : user.tutorialDataList) {
        // Skips records already complete, those not asked for and the one now running. The result
        // therefore stays false when a call changes no record.
        if (tutorial->isComplete || std::ranges::find(tutorials, tutorial->tutorialState) == tutorials.end() ||
            game.IsTutorial(tutorial->tutorialState)) {
            continue;
        }
        tutorial->isComplete = true;
        // The set is filled from the records only at the start of the game, so it has to be
        // updated here for IsTutorialComplete to agree at once.
        game.TutorialCompletes.insert(tutorial->tutorialState);
        isMarked = true;
    }
    // This step does not depend on the list passed in. A number other than 0 means the player has
    // a goal already, which must not be overwritten. The result speaks of marked tutorials alone,
    // even when the goal is set below.
    if (user.currentGuideNumber != 0 || !IsPassed(user, eTutorialState::FactoryPurchase)) return isMarked;
    const auto pages = DataManager::GetTableTutorialDataList(static_cast<int>(eTutorialState::FactoryPurchase));
    // The goal is taken from the lesson's last page.
    if (!pages.empty()) user.currentGuideNumber = pages.back()->unlockValue;
    return isMarked;
}
