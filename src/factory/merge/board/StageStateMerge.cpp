/*
 * Keeps the views of cells and stones in step with the saved board and answers the requests to
 * create a stone or merge a pair. Both change the save first; OnRenewal then spawns, matches and
 * takes back views. An empty slot list means the board has yet to be built, so the next renewal
 * works out the scale and spawns everything. On entry the board appears in the extent last shown,
 * and OnEnterComplete then adds new cells and slides it to the new one.
 */
#include "factory/merge/board/StageStateMerge.h"

#include "core/Collections.h"
#include "core/bus/EventMessage.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "factory/merge/board/MergeDramatic.h"
#include "factory/merge/board/MergeItem.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/reinforce/UIItemGachaPopup.h"
#include "factory/merge/reinforce/UIMergePopupReinforce.h"
#include "flow/ResourceManager.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(StageStateMerge);

namespace {
using GameData_MergeItem_Extensions::GetStep;

// The board's longer side.
constexpr float kBoardSize = 800;

// Lowest step first, and equal steps fanned out from the cell (0, 0).
std::pair<int, float> AutoMergeRank(const std::shared_ptr<MergeItemData>& stone) {
    const Vec2 cell = Vec2Int(stone->cellPosition);
    // The angle is measured from the y axis: cell (0, 1) gives 0 and cell (1, 0) about 1.57, so of
    // two equal steps the first of these ranks ahead.
    return {GetStep(*stone), std::atan2(cell.x, cell.y)};
}

void Despawn(Component& view) {
    // A tween left running would go on moving the node after the pool hands it out again.
    Tweens::Kill(view.GetNode());
    SpawnManager::MergePool()->Despawn(view.GetNode());
}
}  // namespace

StageStateMerge* StageStateMerge::Find() {
    return GameStateManager::Instance()->GetStage<StageStateMerge>();
}

void StageStateMerge::OnEnter() {
    BaseStageState::OnEnter();
    // Empties the slot list, so the renewal below rebuilds the whole board from the save.
    ClearMerge();
    OnRenewal();

    const GameData& game = DataManager::GameData();
    if (!game.IsTutorialComplete(eTutorialState::Merge) && game.userData.discoveryMergeItemStep == 1) {
        TutorialManager::Instance()->OnTutorial(eTutorialState::Merge);
    }
}

void StageStateMerge::OnEnterComplete() {
    GameData& game = DataManager::GameData();
    game.SetMergeSlotData(GameData_User_Extensions::GetMaxMergeSlotCount(game.userData));
    // The views stand in the order of the saved list, so the new cells are those past the end:
    // with 9 views and 12 cells, indexes 9 to 11 play their appearance.
    for (auto index = std::ssize(MergeSlotList); index < std::ssize(game.MergeSlotList()); ++index) {
        EnterSlot(static_cast<int>(index))->OnCreateAnimation();
    }
    if (!game.IsEqualsMergeCellSize()) ShowNewExtent();
}

void StageStateMerge::OnLeave() {
    // The views stay, so requests that come while another screen is shown still find the board.
    ItemDragAndDrop::CancelDrag();
}

void StageStateMerge::OnRenewal() {
    GameData& game = DataManager::GameData();
    if (MergeSlotList.empty()) ReflashCellSize(game.PrevRangeWidth, game.PrevRangeHeight);
    for (int index = 0; index < std::ssize(game.MergeSlotList()); ++index) EnterSlot(index);

    // Goes only by the view's empty pointer. Whoever removes a stone from the save must also clear
    // the pointer in its view, or the view stays on the board.
    DespawnMergeItemAll();
    for (const auto& stone : game.MergeItemList()) {
        // Matching by Guid lets a stone that moved or was upgraded keep its view.
        MergeItem* view = GetMergeItem(stone->Guid);
        if (!view) {
            view = MergeItemList.emplace_back(SpawnView("MergeItem", stone->cellPosition)->GetComponent<MergeItem>());
        }
        view->OnEnter(stone);
    }
}

void StageStateMerge::OnEvent(EventMessage& message) {
    const bool isCreate = message.Id() == eMessage::OnCreateMergeStone;
    if (!isCreate && message.Id() != eMessage::OnAutoMerge) return;

    // A restart clears the views, since it may have replaced the whole save.
    if (MergeSlotList.empty()) OnRenewal();
    const eMergeResult result = isCreate ? OnCreateMergeStone(message.GetInt(0)) : OnAutoMerge();
    if (result == eMergeResult::Success) {
        OnRenewal();
        if (isCreate) DataManager::GameData().OnEventQuest(eQuestTimingType::CreateStone, 0, 0, 1, 1);
    }
    // Failures are answered too, since the sender decides by the result whether a piece is spent.
    message.ResponseInt(result);
}

MergeSlot* StageStateMerge::GetMergeSlot(SerializeVector2Int cell) const {
    for (MergeSlot* slot : MergeSlotList) {
        if (slot->MergeSlotData->cellPosition == cell) return slot;
    }
    return nullptr;
}

MergeItem* StageStateMerge::GetMergeItem(std::string_view guid) const {
    for (MergeItem* view : MergeItemList) {
        if (view->MergeItemData && view->MergeItemData->Guid == guid) return view;
    }
    return nullptr;
}

void StageStateMerge::SetTargetSlot(const MergeSlot* target) {
    for (MergeSlot* slot : MergeSlotList) slot->SetTargetSlot(slot == target);
}

void StageStateMerge::SetEqualSlot(const MergeItem& stone) {
    for (MergeSlot* slot : MergeSlotList) {
        const auto other = DataManager::GameData().GetMergeItemData(slot->MergeSlotData->cellPosition);
        // Empty cells and the stone's own cell are passed over; their marks stay as they were
        // until the slot is renewed.
        if (other && other != stone.MergeItemData) slot->SetEqualSlot(other->Key == stone.MergeItemData->Key);
    }
}

void StageStateMerge::SetBeingSpent(MergeItem* stone) {
    offeredItem = stone;
}

bool StageStateMerge::IsBeingSpent(const MergeItem& stone) const {
    if (offeredItem != &stone) return false;
    const UIPopupManager* popups = UIPopupManager::Instance();
    // The offer counts only while one of these popups is open, so closing it gives the stone back
    // without a call to SetBeingSpent.
    return popups->IsPopup<UIMergePopupReinforce>() || popups->IsPopup<UIItemGachaPopup>();
}

void StageStateMerge::Bind(Binder& bind) {
    BaseStageState::Bind(bind);
    bind.Field("Grid", grid);
}

eMergeResult StageStateMerge::OnCreateMergeStone(int step) {
    GameData& game = DataManager::GameData();
    const RecordList<MergeSlotData> emptyCells = game.GetEmptySlotDataList();
    // One cell stays free while the reinforce popup is open: with a single empty cell the request
    // then fails, and without the popup it fills that cell.
    const std::size_t keptFree = UIPopupManager::Instance()->IsPopup<UIMergePopupReinforce>() ? 1 : 0;
    if (emptyCells.size() <= keptFree) return eMergeResult::FullSlot;

    // The check above guarantees at least one cell to draw from.
    const SerializeVector2Int cell = ListExtensions::Random(emptyCells)->cellPosition;
    const auto stone = std::make_shared<MergeItemData>(game.GetCreateMergeKey(step));
    stone->cellPosition = cell;
    game.MergeItemList().push_back(stone);

    const MergeSlot* slot = GetMergeSlot(cell);
    const TableMergeData* row = DataManager::GetTableMergeData(stone->Key);
    // The effect is optional; without a slot view or table row the stone is still created.
    if (slot && row) slot->MergeDramatic->Dramatic_New(ResourceManager::GetSprite(row->spriteName));
    return eMergeResult::Success;
}

eMergeResult StageStateMerge::OnAutoMerge() {
    GameData& game = DataManager::GameData();
    // Reorders the saved list itself, so that stones of equal step end up next to each other.
    std::ranges::stable_sort(game.MergeItemList(), {}, AutoMergeRank);

    std::vector<MergeItem*> loose;
    for (const auto& stone : game.MergeItemList()) {
        MergeItem* view = GetMergeItem(stone->Guid);
        // A stone under the finger or offered in a popup is left out, so it cannot be merged away
        // meanwhile.
        if (view && view->TableMergeData && view != MergeItem::Dragged() && !IsBeingSpent(*view)) loose.push_back(view);
    }
    const auto stepOf = [](const MergeItem* view) { return view->TableMergeData->step; };
    // Finds the lowest pair: steps 1, 2, 2, 3, 3 give the two stones of step 2.
    const auto pair = std::ranges::adjacent_find(loose, {}, stepOf);
    // Discoveries are left to the player.
    if (pair == loose.end() || stepOf(*pair) >= game.userData.discoveryMergeItemStep) {
        // As the list ascends, no later pair could pass if this one is too high. With step 5 as
        // the highest discovered, two stones of step 4 may merge but two of step 5 may not.
        return eMergeResult::NotMergeStone;
    }

    MergeSlot* from = GetMergeSlot(pair[0]->MergeItemData->cellPosition);
    MergeSlot* to = GetMergeSlot(pair[1]->MergeItemData->cellPosition);
    if (!from || !to) return eMergeResult::NotMergeStone;
    // Stops an effect still playing on the cell that is about to lose its stone.
    from->OnDragEnter();
    to->OnDropProcess(*pair[0]);
    return eMergeResult::Success;
}

void StageStateMerge::ReflashCellSize(SerializeRengeInt width, SerializeRengeInt height) {
    const Vec2 slotSize(width.langth, height.langth);
    // The longer side sets the cell size: 5 by 4 cells give 800 / 5 = 160. The floor of 1 avoids a
    // division by zero for an empty range.
    standardArea = kBoardSize / std::max({slotSize.x, slotSize.y, 1.0f});
    // A width of 5 that begins at -2 gives (5 - 3) * -0.5 + 2 = 1 for x.
    start = (slotSize - 3.0f) * -0.5f - Vec2(width.start, height.start);
}

void StageStateMerge::ShowNewExtent() {
    GameData& game = DataManager::GameData();
    // Records the extent as shown, so the next build of the board begins with it. The cell size
    // must be refreshed before the slides, which aim at the new places.
    game.PrevRangeWidth = game.RangeWidth();
    game.PrevRangeHeight = game.RangeHeight();
    ReflashCellSize(game.PrevRangeWidth, game.PrevRangeHeight);

    const auto slide = [this](Node* view, Vec2Int cell) {
        Tweens::LocalMove(view, GetLocalPosition(cell), kSlideSeconds);
        Tweens::Scale(view, GetLocalScale(), kSlideSeconds);
    };
    for (MergeSlot* slot : MergeSlotList) slide(slot->GetNode(), slot->MergeSlotData->cellPosition);
    for (MergeItem* view : MergeItemList) {
        if (view->MergeItemData) slide(view->GetNode(), view->MergeItemData->cellPosition);
    }
}

MergeSlot* StageStateMerge::EnterSlot(int index) {
    const std::shared_ptr<MergeSlotData>& cell = DataManager::GameData().MergeSlotList()[index];
    MergeSlot* slot = GetMergeSlot(cell->cellPosition);
    // A view is spawned only for a position that has none, which lets OnRenewal call this for
    // every cell each time.
    if (!slot) slot = MergeSlotList.emplace_back(SpawnView("MergeSlot", cell->cellPosition)->GetComponent<MergeSlot>());
    slot->OnEnter(cell);
    return slot;
}

Node* StageStateMerge::SpawnView(std::string_view item, Vec2Int cell) {
    Node* view = SpawnManager::MergePool()->Spawn(item, grid);
    TransformExtensions::IdentityLocal(view, grid, GetLocalPosition(cell), 0, GetLocalScale());
    return view;
}

void StageStateMerge::DespawnMergeItemAll() {
    std::erase_if(MergeItemList, [](MergeItem* view) {
        // The predicate runs once for each view, so it can return the node to the pool just before
        // the entry is erased.
        if (!view->MergeItemData) Despawn(*view);
        return !view->MergeItemData;
    });
}

void StageStateMerge::ClearMerge() {
    // Comes first, while the slots are still listed, because the exits it sends make MergeSection
    // walk them.
    ItemDragAndDrop::CancelDrag();
    offeredItem = nullptr;
    for (MergeSlot* slot : std::exchange(MergeSlotList, {})) {
        slot->MergeDramatic->Stop();
        Despawn(*slot);
    }
    // Only the views let go of their stones; the save still holds them. With every pointer empty,
    // the call below takes back all the views.
    for (MergeItem* view : MergeItemList) view->MergeItemData = nullptr;
    DespawnMergeItemAll();
}
