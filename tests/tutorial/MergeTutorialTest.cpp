/*
 * Runs single stretches of the merge tutorial on a board with chosen stones. Each test opens the
 * board, cuts the tutorial table down to the pages it needs, starts the tutorial and drives it by
 * events instead of touches. The checks then read the saved stones, the piece count and the live
 * board objects. The order matters: Open turns tutorials on, and SetPages must fill the table
 * before OnTutorial looks for a page.
 */
#include "data/GlobalData.h"
#include "data/state/training/TrainingData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "factory/merge/MergeTest.h"
#include "factory/merge/board/ItemDragAndDrop.h"
#include "factory/merge/board/MergeItem.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"

namespace {

class MergeTutorialTest : public MergeTest {
protected:
    // The board first, with tutorials off so that the game's own do not run; then the merge tutorial alone.
    void Open(const Stones& stones) {
        MergeTest::Open(stones, 1);
        GlobalData::Data().IsShowTutorial = true;
    }

    // Replaces the whole table, so the pages given are the only ones left to run. The list must
    // not be empty, since its first entry names the record.
    static void SetPages(std::initializer_list<int> pages) {
        std::vector<TableTutorialData> table;
        for (const int page : pages) {
            TableTutorialData& row = table.emplace_back();
            row.Key = "Merge_" + std::to_string(page);
            row.tutorialState = static_cast<int>(eTutorialState::Merge);
            row.pageNum = page;
            if (page == 2 || page == 3) row.focusKey = "MergePiece";
        }
        DataManager::Instance()->TableTutorialDictionary.Assign(std::move(table));
        auto record = std::make_shared<TutorialData>();
        // The record carries the key of the first page listed: {5, 6} gives "Merge_5", which lets
        // a test begin in the middle of the tutorial.
        record->Key = "Merge_" + std::to_string(*pages.begin());
        record->tutorialState = eTutorialState::Merge;
        User().tutorialDataList.push_back(record);
    }

    static bool SectionTakesDrops() {
        return TutorialManager::GetFocusObject("MergeSection")->GetNode()->GetComponent<Collider>()->IsEnabled();
    }
    // The cell must hold a stone, as the lookups are dereferenced unchecked.
    static ItemDragAndDrop& StoneOn(Cell cell) {
        const auto stone = State().GetMergeItemData({cell.first, cell.second});
        return *Board().GetMergeItem(stone->Guid)->GetNode()->GetComponent<ItemDragAndDrop>();
    }
};

TEST_F(MergeTutorialTest, TheStoneOfTheSecondPieceMatchesTheFirst) {
    Open({});
    SetPages({2, 3, 4});
    User().piece = 5;
    // A trained stone making picks its step by chance; here the chance gives another step for the second piece.
    TrainingStoneData& training = *User().trainingDataStone;
    training.level = 1;
    // Both steps are equal, so whichever one chance picks, the outcome is known.
    training.gradeStep1 = training.gradeStep2 = 1;
    TutorialManager::Instance()->OnTutorial(eTutorialState::Merge);
    TutorialManager::Instance()->OnEvent(eMessage::TutorialMergePieceClick);
    Play("wait 0.2");
    training.gradeStep1 = training.gradeStep2 = 3;
    TutorialManager::Instance()->OnEvent(eMessage::TutorialMergePieceClick);
    Play("wait 0.2");
    const Stones stones = Saved();
    ASSERT_EQ(stones.size(), 2u);
    EXPECT_TRUE(stones.contains({0, 0}) && stones.contains({0, 1}));
    EXPECT_EQ(stones.begin()->second, stones.rbegin()->second);
    // Each press costs one piece: 5 - 2 = 3.
    EXPECT_EQ(User().piece, 3);
}

TEST_F(MergeTutorialTest, AClosedDragPageLeavesTheWholeBoardWorking) {
    Open({{{0, 0}, 1}, {{0, 1}, 1}, {{1, 0}, 2}});
    SetPages({5, 6});
    TutorialManager::Instance()->OnTutorial(eTutorialState::Merge);
    // The drag page leaves only the matching pair on {0, 0} and {0, 1} in play: the odd stone is
    // disabled and the empty slot {2, 1} locked.
    EXPECT_FALSE(SectionTakesDrops());
    EXPECT_TRUE(StoneOn({0, 0}).IsForceSelected);
    EXPECT_FALSE(StoneOn({1, 0}).IsEnabled());
    EXPECT_TRUE(Board().GetMergeSlot({2, 1})->isLock);

    TutorialManager::Instance()->OnEvent(eMessage::CloseTutorial);
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_TRUE(SectionTakesDrops());
    EXPECT_FALSE(StoneOn({0, 0}).IsForceSelected);
    EXPECT_TRUE(StoneOn({1, 0}).IsEnabled());
    EXPECT_FALSE(Board().GetMergeSlot({2, 1})->isLock);
}

}  // namespace
