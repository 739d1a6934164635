// The whole game, on the merge tab, with a board that each test lays out.
#pragma once

#include <map>

#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "data/state/merge/MergeData.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/board/StageStateMerge.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "playtest/Finger.h"

// Open comes first in a test, since the other helpers need a started game with the merge board
// present. Cells are pairs of column and row, and pointer positions are in screen pixels.
class MergeTest : public GameTest {
protected:
    using Cell = std::pair<int, int>;
    // The step of the stone on each cell.
    using Stones = std::map<Cell, int>;

    // State is written after the start because the running game supplies it. The unlocks are
    // refreshed by hand as the level is set directly, and without pieces the create button has
    // nothing to spend.
    void Open(const Stones& stones, int discoveredStep) {
        Play("start");
        User().level = DataManager::GetDefineInt("MERGE_STATE_BUTTON_UNLOCK_LEVEL");
        User().discoveryMergeItemStep = discoveredStep;
        User().piece = 0;
        ContentUnlockManager::Instance()->RefalshContentAll();
        Lay(stones);
        Play("wait 0.5\n tap TabMerge\n wait 0.7");
    }

    static void Lay(const Stones& stones) {
        State().MergeItemList().clear();
        for (const auto& [cell, step] : stones) {
            const auto stone = std::make_shared<MergeItemData>(DataManager::GetTableMergeData(step)->Key);
            stone->cellPosition = {cell.first, cell.second};
            State().MergeItemList().push_back(stone);
        }
        // The board has to be cleared and built again from the list, or it would go on showing the
        // stones it had before.
        Board().OnClear();
        Board().OnRenewal();
    }

    static Stones Saved() {
        Stones stones;
        for (const auto& stone : State().MergeItemList()) {
            const Cell cell{stone->cellPosition.x, stone->cellPosition.y};
            // emplace refuses a cell that is already taken, so two stones saved on one cell fail
            // the test instead of hiding each other.
            EXPECT_TRUE(stones.emplace(cell, GameData_MergeItem_Extensions::GetStep(*stone)).second) << "a shared cell";
        }
        return stones;
    }

    static eMergeResult Ask(eMessage id) {
        // A named object is needed: the handler writes its result into the request, and it is read
        // back from there.
        EventMessage request(id);
        EventManager::Instance()->OnEvent(eGameState::Merge, request);
        return eMergeResult{request.GetOutInt(0)};
    }

    static StageStateMerge& Board() { return *StageStateMerge::Find(); }
    static Vec2 At(Cell cell) {
        return Screen::WorldToScreen(Board().GetMergeSlot({cell.first, cell.second})->GetNode()->Position());
    }

    void Drag(Cell from, Vec2 to) {
        Finger::Drag(Game(), At(from), to);
        Game().RunFor(0.3);
    }
    // First half of a drag; two frames let the board take up the stone before a test goes on.
    // LetGo must follow to end the press.
    void PickUp(Cell cell) {
        Input::QueuePointerDown(At(cell));
        Game().Step(2);
    }
    void LetGo(Vec2 point) {
        Input::QueuePointerUp(point);
        Game().Step(2);
    }
};
