// The area around the cells: a stone let go anywhere on it goes to the nearest cell.
#pragma once

#include "engine/scene/Component.h"
#include "factory/merge/board/ItemDragAndDrop.h"

class MergeItem;
class MergeSlot;

class MergeSection final : public Component, public IDragTarget {
public:
    void OnDragOver() override;
    void OnDragExit() override;
    void OnToDrop() override;

    // Null when every cell is locked.
    static MergeSlot* GetNearSlot(const MergeItem& stone);
};
