/*
 * Turns an item count into rows, columns and a cell size, applies them to the Grid and the parent,
 * and disables the Grid a few frames later. After that SetDynamicGrid returns at once, while
 * ForceDynamicGrid enables the Grid again and starts a new countdown.
 */
#include "ui/framework/widgets/DynamicGrid.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

REGISTER_COMPONENT(DynamicGrid);

namespace {

constexpr int kFramesBeforeFreezing = 3;

// Seven items in three columns give (7 + 2) / 3 = 3 rows. The divisor must be above zero.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void DynamicGrid::SetDynamicGrid(int count) {
    if (!GridLayoutGroup->IsEnabled()) return;
    Cnt = count;
    ForceDynamicGrid();
}

void DynamicGrid::ForceDynamicGrid() {
    if (Cnt <= 0) return;
    Grid& grid = *GridLayoutGroup;
    const int rows = DivideRoundingUp(Cnt, grid.columns);
    // Two items in a grid of four columns make one row of two cells, which then share the whole
    // width.
    const Vec2 cells(DivideRoundingUp(Cnt, rows), rows);
    const Vec2 insets{grid.padding.left + grid.padding.right, grid.padding.bottom + grid.padding.top};
    const Vec2 overhead = grid.spacing * (cells - 1.0f) + insets;
    Vec2 room = Parent->Size();
    const Vec2 fitted = (room - overhead) / cells;

    const int fixed = gridType == DynamicGridType::FixWidth ? 0 : 1;
    const int open = 1 - fixed;
    Vec2 cell = grid.cellSize;
    // Runs before the fixed side is overwritten, because it needs the old size: a 100 by 50 cell
    // fitted to a width of 80 becomes 40 high.
    if (isFixRatio) cell[open] *= fitted[fixed] / cell[fixed];
    cell[fixed] = fitted[fixed];
    if (isConstantLayout) {
        cell[open] = std::min(cell[open], fitted[open]);
    } else {
        room[open] = overhead[open] + cell[open] * cells[open];
    }

    grid.cellSize = cell;
    Parent->SetSize(room);
    grid.SetEnabled(true);
    grid.Rebuild();
    Rerun(FreezeSoon(), "Freeze");
}

float DynamicGrid::GetHeight() const {
    return GetNode()->Size().y;
}

void DynamicGrid::Bind(Binder& bind) {
    bind.Self(GridLayoutGroup);
    bind.Optional("Parent", Parent);
    if (!Parent) Parent = GetNode();
    bind.Choice("gridType", gridType, {{"width", DynamicGridType::FixWidth}, {"height", DynamicGridType::FixHeight}});
    bind.Value("fixRatio", isFixRatio);
    bind.Value("constantLayout", isConstantLayout);
}

Routine DynamicGrid::FreezeSoon() {
    co_await Frames(kFramesBeforeFreezing);
    GridLayoutGroup->SetEnabled(false);
}
