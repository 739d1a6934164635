// One cell of the board, and the rule for a stone let go on it: an empty cell takes it, a different stone swaps with
// it, and an equal one merges with it into the next.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "factory/merge/board/ItemDragAndDrop.h"

class MergeDramatic;
class MergeItem;
class Skeleton;
struct MergeItemData;
struct MergeSlotData;

// XML: isLock.
class MergeSlot final : public Component, public IDragTarget {
public:
    void OnEnter(std::shared_ptr<::MergeSlotData> cell);
    void OnRenewal();
    // The cell a dragged stone would land on, and one that holds its equal.
    void SetTargetSlot(bool isTarget);
    void SetEqualSlot(bool isEqual);
    void OnCreateAnimation();

    void OnDragEnter() override;
    void OnToDrop() override;
    // Changes the saved board only; the caller renews the views.
    void OnDropProcess(MergeItem& dropped);

    std::shared_ptr<::MergeSlotData> MergeSlotData;
    Ref<::MergeDramatic> MergeDramatic;
    // Takes no stone.
    bool isLock = false;

private:
    void Bind(Binder& bind) override;

    void OnMerge(MergeItemData& target, MergeItem& dropped);

    Ref<Node> SpriteSlot, SpriteTarget, SpriteEquals;
    Ref<Skeleton> SkeletonAnimation;
};
