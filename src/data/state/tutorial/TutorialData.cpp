/*
 * Keeps the tutorials' progress in two places: the saved records with isComplete, and the set
 * TutorialCompletes, which answers the queries. OnStart_Tutorial creates missing records and fills
 * the set from the saved ones. SetTutorialData then picks the running tutorial, and
 * SetTutorialComplete ends it in both places.
 */
#include "data/state/tutorial/TutorialData.h"

#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "engine/serial/Archive.h"

void TutorialData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("isComplete", isComplete);
    archive.Field("tutorialState", tutorialState);
}

void GameData::OnStart_Tutorial() {
    // A tutorial's pages stand together in the table, and the first of them names its record.
    int previousState = 0;
    for (const TableTutorialData& page : DataManager::Instance()->TableTutorialDictionary) {
        // Pages with states 1, 1, 2 give two records, under the keys of the first and third page.
        if (page.tutorialState != previousState) AddIfMissing(userData.tutorialDataList, page.Key);
        previousState = page.tutorialState;
    }
    for (const auto& tutorial : userData.tutorialDataList) {
        const auto* page = DataManager::GetTableTutorialData(tutorial->Key);
        if (!page) continue;
        // The table has the last word on the state, whatever the save held.
        tutorial->tutorialState = static_cast<eTutorialState>(page->tutorialState);
        if (tutorial->isComplete) TutorialCompletes.insert(tutorial->tutorialState);
    }
}

void GameData::SetTutorialData(eTutorialState state) {
    CurrenTableTutorialDataList = DataManager::GetTableTutorialDataList(static_cast<int>(state));
    if (CurrenTableTutorialDataList.empty()) return;
    CurrentTutorialData = FindByKey(userData.tutorialDataList, CurrenTableTutorialDataList.front()->Key);
}

eTutorialState GameData::CurrentTutorialState() const {
    const auto* page = IsTutorial() ? DataManager::GetTableTutorialData(CurrentTutorialData->Key) : nullptr;
    return page ? static_cast<eTutorialState>(page->tutorialState) : eTutorialState::None;
}

void GameData::SetTutorialComplete(eTutorialState state) {
    if (CurrentTutorialData) CurrentTutorialData->isComplete = true;
    TutorialCompletes.insert(state);
}

// Only the set forgets the state. A record with isComplete still puts it back at the next start.
void GameData::DeleteTutorialComplete(eTutorialState state) {
    TutorialCompletes.erase(state);
}

bool GameData::IsTutorialComplete(eTutorialState state) const {
    // With tutorials switched off, all of them count as complete, so nothing waits for a lesson
    // that will not be shown.
    return !GlobalData::IsShowTutorial() || TutorialCompletes.contains(state);
}

bool GameData::IsTutorial(eTutorialState state) const {
    return IsTutorial() && CurrentTutorialData->tutorialState == state;
}
