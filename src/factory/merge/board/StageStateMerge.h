// The merge board: a view for every saved cell and stone, laid out to fit the board's extent. It answers the requests
// to create a stone and to merge a pair at any time, whichever screen is shown.
#pragma once

#include <vector>

#include "core/SerializeTypes.h"
#include "data/enums/FactoryEnums.h"
#include "flow/states/BaseStageState.h"

class MergeItem;
class MergeSlot;
struct MergeItemData;

class StageStateMerge final : public BaseStageState {
public:
    static constexpr float kSlideSeconds = 0.2f;

    StageStateMerge() : BaseStageState(eGameState::Merge) {}

    // Null in a scene without a board.
    static StageStateMerge* Find();

    void OnStart() override { OnRenewal(); }
    void OnEnter() override;
    // Adds the cells that the player's level has earned.
    void OnEnterComplete() override;
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnClear() override { ClearMerge(); }

    const std::vector<Ref<MergeSlot>>& Slots() const { return MergeSlotList; }
    MergeSlot* GetMergeSlot(SerializeVector2Int cell) const;
    MergeItem* GetMergeItem(std::string_view guid) const;
    Vec2 GetLocalPosition(Vec2Int cell) const { return (start + Vec2(cell) - 1.0f) * standardArea; }
    // Views measure 2 x 2.
    Vec2 GetLocalScale() const { return Vec2(standardArea * 0.5f); }

    void SetTargetSlot(const MergeSlot* target);
    void SetEqualSlot(const MergeItem& stone);

    // A stone offered to an item stays in the save, but is out of sight and out of the automatic merge's reach for as
    // long as one of the popups that spend it is open, however that popup comes to leave.
    void SetBeingSpent(MergeItem* stone);
    bool IsBeingSpent(const MergeItem& stone) const;

private:
    void Bind(Binder& bind) override;

    // Step 0 leaves the choice to the stone training.
    eMergeResult OnCreateMergeStone(int step);
    eMergeResult OnAutoMerge();

    void ReflashCellSize(SerializeRengeInt width, SerializeRengeInt height);
    void ShowNewExtent();
    MergeSlot* EnterSlot(int index);
    Node* SpawnView(std::string_view item, Vec2Int cell);
    void DespawnMergeItemAll();
    void ClearMerge();

    std::vector<Ref<MergeSlot>> MergeSlotList;
    std::vector<Ref<MergeItem>> MergeItemList;
    Ref<MergeItem> offeredItem;
    Ref<Node> grid;
    // In cells: what centres the board on the grid's origin.
    Vec2 start{};
    // The side of a cell.
    float standardArea = 1000;
};
