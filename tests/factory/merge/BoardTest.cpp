/*
 * Plays the merge board through drags, button taps and the events that the automatons use, then
 * compares the saved stones with an expected map from cell to step. Several tests split a drag
 * into PickUp and LetGo to let something else happen while a stone is in the hand. The highest
 * discovered step is set for each board because the automatic merge may not go beyond it. Others
 * follow the timers for creating and merging stones through upgrades, restarts and elapsed time.
 */
#include <set>

#include "core/time/TimerManager.h"
#include "data/state/DataHooks.h"
#include "data/state/user/UserExtensions.h"
#include "factory/merge/MergeTest.h"
#include "factory/merge/automation/UIAutoMergeLevelUpPopup.h"
#include "flow/GameManager.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/popups/UIPopupManager.h"

using BoardTest = MergeTest;

TEST_F(BoardTest, ADropMovesSwapsOrMergesButNeverPastTheLastStep) {
    Open({}, 5);
    const Stones board{{{0, 0}, 1}, {{1, 0}, 1}, {{2, 0}, 2}, {{0, 1}, 24}, {{1, 1}, 24}};
    struct Case {
        Cell from;
        Vec2 to;
        Stones changes;
    };
    // A point off the cells, near {2, 1}; the drop is expected to end in that cell as if it had
    // hit it.
    const Vec2 besideTheCells = At({2, 1}) + Vec2(200, 200);
    for (const auto& [from, to, changes] : {
             Case{{0, 0}, At({0, 0}), {}},
             Case{{0, 0}, At({2, 1}), {{{0, 0}, 0}, {{2, 1}, 1}}},
             Case{{0, 0}, besideTheCells, {{{0, 0}, 0}, {{2, 1}, 1}}},
             Case{{0, 0}, At({2, 0}), {{{0, 0}, 2}, {{2, 0}, 1}}},
             Case{{0, 0}, At({1, 0}), {{{0, 0}, 0}, {{1, 0}, 2}}},
             Case{{0, 1}, At({1, 1}), {}},
         }) {
        Lay(board);
        Drag(from, to);
        Stones expected = changes;
        // insert keeps keys that are already there, so the changes win over the laid board, and a
        // step of 0 marks a cell that ends up empty. For the merge, {0, 0} becomes 0 and is
        // erased, {1, 0} stays 2, and the other three come from the board.
        expected.insert(board.begin(), board.end());
        std::erase_if(expected, [](const auto& stone) { return stone.second == 0; });
        EXPECT_EQ(Saved(), expected);
    }
}

TEST_F(BoardTest, TheAutomaticMergeTakesTheLowestPairAndLeavesDiscoveriesToThePlayer) {
    const Stones board{{{2, 1}, 1}, {{1, 0}, 2}, {{0, 1}, 2}, {{0, 0}, 3}, {{2, 0}, 3}};
    Open(board, 2);
    // Merging the 2s would make a 3 and merging the 3s a 4, both beyond the discovered step 2, so
    // nothing may happen.
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::NotMergeStone);
    EXPECT_EQ(Saved(), board);

    User().discoveryMergeItemStep = 3;
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::Success);
    EXPECT_EQ(Saved(), (Stones{{{2, 1}, 1}, {{1, 0}, 3}, {{0, 0}, 3}, {{2, 0}, 3}}));
    // The 2s have become a 3, but joining 3s would discover step 4, so the automatic merge stops
    // here.
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::NotMergeStone);
}

TEST_F(BoardTest, TheAutomaticMergeWorksAroundTheStoneInThePlayersHand) {
    Open({{{0, 0}, 1}, {{0, 1}, 1}, {{1, 0}, 2}, {{2, 0}, 2}}, 5);
    PickUp({0, 0});
    // The 1s are the lower pair, but one of them is held, so the 2s merge. The second request
    // finds no free pair, and the drop afterwards still merges the 1s.
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::Success);
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::NotMergeStone);
    LetGo(At({0, 1}));
    EXPECT_EQ(Saved(), (Stones{{{0, 1}, 2}, {{2, 0}, 3}}));
}

TEST_F(BoardTest, LeavingTheTabInMidDragDropsNothing) {
    const Stones board{{{0, 0}, 1}, {{1, 0}, 1}};
    Open(board, 5);
    // Taken while the merge tab is open, since the release comes after the tab has been left.
    const Vec2 partner = At({1, 0});
    PickUp({0, 0});
    GameStateManager::Instance()->OnChangeState(eGameState::World);
    LetGo(partner);
    EXPECT_EQ(Saved(), board);
    // The pair can still merge, so the broken-off drag has not left its stone marked as held.
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::Success);
}

TEST_F(BoardTest, APopupThatOpensInMidDragIsNotSweptAwayByTheDrop) {
    const Stones board{{{0, 0}, 1}, {{1, 0}, 1}};
    Open(board, 1);
    PickUp({0, 0});
    Play("away 600");
    // The release is right over the matching stone and would merge if the drag were still alive.
    // The popup must also still be there to show its button.
    LetGo(At({1, 0}));
    Play("until GoButtonOk");
    EXPECT_EQ(Saved(), board);
}

TEST_F(BoardTest, AfterARestartWithAnotherSaveTheAutomatonsWorkOnThatSave) {
    Open({{{0, 0}, 1}, {{1, 0}, 1}}, 5);
    // Copied before the super merge is added, so the save that comes back has the same two stones
    // but no super merge.
    const std::string cloudCopy = State().SaveToCloudJson();
    GameData_User_Extensions::AddSuperMergeTime(User());
    Play("tap TabWorld\n wait 0.6\n tap TabMerge");
    ASSERT_TRUE(TimerManager::Instance()->IsTimer("AutoMergeStone"));

    // The hook holds its own copy of the text, because it can be called after this function has
    // returned.
    DataHooks::Current().GetCloudText = [cloudCopy](std::string_view) { return cloudCopy; };
    GameManager::Instance()->OnRestartGame(eGameState::World, [] { ASSERT_TRUE(State().InitializeCloudLoad()); });
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::Success);
    EXPECT_EQ(Saved(), (Stones{{{1, 0}, 2}}));
    // Two frames let the automatons notice that the loaded save gives them no reason to run.
    Game().Step(2);
    EXPECT_FALSE(TimerManager::Instance()->IsTimer("AutoMergeStone"));
}

TEST_F(BoardTest, TheButtonUsesWonStonesBeforePiecesAndSpendsNothingOnAFullBoard) {
    Open({{{0, 0}, 9}, {{1, 0}, 9}, {{2, 0}, 9}}, 2);
    // With neither won stones nor pieces the button answers with a toast and creates nothing.
    Play("tap ButtonCreate\n expect-visible UIToastText");
    User().piece = 3;
    GameData_User_Extensions::AddStone(User(), DataManager::GetTableMergeData(5)->Key, 2);

    // Two taps place the won 5s, the third pays one piece for a 1, and the fourth finds the six
    // cells taken. Pieces therefore go from 3 to 2.
    Play("repeat 4 tap ButtonCreate");
    std::multiset<int> steps;
    for (const auto& [cell, step] : Saved()) steps.insert(step);
    EXPECT_THAT(steps, testing::ElementsAre(1, 5, 5, 9, 9, 9));
    EXPECT_TRUE(User().stoneList.empty());
    EXPECT_EQ(User().piece, 2);
}

TEST_F(BoardTest, AnUpgradeShortensTheRunningPeriodAndAnEarlySuperMergeStopsAtItsEnd) {
    Open({}, 12);
    User().jewel = 1000;
    const Ref<Timer> timer = TimerManager::Instance()->GetTimer("AutoCreateStone");
    const double period = timer->duration;
    Play("wait 3\n tap ButtonAuto\n wait 0.4\n tap AutoCreateFrame/ButtonUpgrade\n wait 0.4\n tap ButtonYes");
    EXPECT_LT(timer->duration, period);
    // The same timer goes on with a shorter duration; starting it anew would lose the three
    // seconds already waited.
    EXPECT_GT(timer->Elapsed(), 3);

    // Step 2 is too low for the automatons to run by themselves, so the super merge alone keeps
    // them going. Pieces must still be spent after the relaunch, and both timers must be gone once
    // ten minutes have passed.
    User().discoveryMergeItemStep = 2;
    User().piece = 5;
    GameData_User_Extensions::AddSuperMergeTime(User());
    Play("wait 5\n relaunch\n start\n wait 3");
    EXPECT_LT(User().piece, 5);
    Play("console AddTimeMinute 10\n wait 1");
    EXPECT_FALSE(TimerManager::Instance()->IsTimer("AutoCreateStone"));
    EXPECT_FALSE(TimerManager::Instance()->IsTimer("AutoMergeStone"));
}

TEST_F(BoardTest, TheLevelUpPopupWaitsForItsButtonsAndPaysForAVideo) {
    Play("start");
    AutoMergeData second;
    second.level = 2;
    const int jewels = User().jewel;
    UIPopupManager::Instance()->SetPopup<UIAutoMergeLevelUpPopup>()->SetAutoMergeData({}, second)->OnBuild();
    // Escape must not close the popup: its level text is still expected afterwards.
    Play("until Buttons/ButtonAds\n wait 0.3\n key escape\n expect-text LineLevel 1.0 > 2.0");
    Play("tap Buttons/ButtonAds\n wait 5\n expect-hidden UIAutoMergeLevelUpPopup");
    EXPECT_EQ(User().jewel, jewels + 10);
}
