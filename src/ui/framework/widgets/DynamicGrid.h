// Fits the cells of the Grid on its node, and the length of a parent, to a number of items; then freezes the grid.
#pragma once

#include "engine/scene/Component.h"

class Grid;

// The side of the parent that stays as it is.
enum class DynamicGridType { FixWidth = 0, FixHeight = 1 };

// XML: Parent (by default this node), gridType="width|height", fixRatio (cells keep their shape), constantLayout (the
// cells shrink to the parent instead of the parent growing).
class DynamicGrid final : public Component {
public:
    // Does nothing once the grid is frozen.
    void SetDynamicGrid(int count);
    void ForceDynamicGrid();
    void SetCount(int count) { Cnt = count; }
    void Reposition() { ForceDynamicGrid(); }
    float GetHeight() const;

    Ref<Node> Parent;
    int Cnt = 0;

private:
    void Bind(Binder& bind) override;
    Routine FreezeSoon();

    Ref<Grid> GridLayoutGroup;
    DynamicGridType gridType = DynamicGridType::FixWidth;
    bool isFixRatio = false;
    bool isConstantLayout = false;
};
