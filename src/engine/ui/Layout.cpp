/*
 * Sets the active children of a node out in a line or a grid. Rebuild settles nested layouts
 * first, then passes the children to Arrange, which adds up their room, gets a rectangle for it
 * from PlaceBlock and centres each child through PlaceItem. LateUpdate runs Rebuild again when the
 * children's version or the node's size differs from what the last pass recorded.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

namespace {
Vec2 ScaledSize(const Node& node) {
    // The scale's sign is dropped, so a mirrored child still takes up positive room.
    return node.Size() * glm::abs(node.LocalScale());
}
}  // namespace

void Layout::Rebuild() {
    Node& node = *GetNode();
    std::vector<Node*> items;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (!child->ActiveSelf()) continue;
        // Inner layouts first: their fitted sizes are what this one works with.
        if (auto* inner = child->GetComponent<Layout>(); inner && inner->IsEnabled()) inner->Rebuild();
        items.push_back(child);
    }
    Arrange(items);
    // Recorded after Arrange, because a fitting layout resizes its own node there and would
    // otherwise take that for a change in LateUpdate.
    arrangedVersion = node.ChildrenVersion();
    arrangedSize = node.Size();
}

void Layout::Bind(Binder& bind) {
    bind.Value("padding", padding);
    bind.Value("align", alignment);
    bind.Value("fit", fits);
}

Rect Layout::PlaceBlock(Vec2 size, int axis) {
    const Vec2 low{padding.left, padding.bottom};
    const Vec2 high{padding.right, padding.top};
    if (fits) {
        Vec2 fitted = GetNode()->Size();
        fitted[axis] = (size + low + high)[axis];
        GetNode()->SetSize(fitted);
    }
    // Read after the fitting above, so the free room along a fitted axis is zero and alignment
    // moves nothing there.
    const Rect area = GetNode()->LocalRect();
    // With a width of 100, paddings of 10 and a block of 40, 40 units are free; an alignment of
    // 0.5 puts the corner 10 + 20 from the left.
    const Vec2 corner = area.min + low + (area.Size() - low - high - size) * alignment;
    return {corner, corner + size};
}

void Layout::PlaceItem(Node& item, Vec2 center) {
    item.SetLocalPosition(center + (item.Pivot() - 0.5f) * ScaledSize(item));
}

void Layout::LateUpdate() {
    if (arrangedVersion != GetNode()->ChildrenVersion() || arrangedSize != GetNode()->Size()) Rebuild();
}

void LineLayout::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Value("spacing", spacing);
}

void LineLayout::Arrange(const std::vector<Node*>& items) {
    Vec2 size{};
    // Gaps count only between items: three of length 10 with spacing 5 make 40.
    for (const Node* item : items) size[axis] += ScaledSize(*item)[axis] + (item == items.front() ? 0 : spacing);
    const Rect block = PlaceBlock(size, axis);

    // Rows run to the right, columns downward.
    const float direction = axis == 0 ? 1.0f : -1.0f;
    float edge = axis == 0 ? block.min.x : block.max.y;
    for (Node* item : items) {
        const Vec2 itemSize = ScaledSize(*item);
        // Undoes PlaceItem's pivot shift to find the present centre, so the cross axis comes out
        // unchanged.
        Vec2 center = item->LocalPosition() - (item->Pivot() - 0.5f) * itemSize;
        center[axis] = edge + direction * itemSize[axis] / 2;
        PlaceItem(*item, center);
        edge += direction * (itemSize[axis] + spacing);
    }
}

void Grid::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Value("cell", cellSize);
    bind.Value("spacing", spacing);
    bind.Value("columns", columns);
    bind.Value("alignLastRow", alignsLastRow);
    // Arrange divides by this number.
    if (columns < 1) bind.Fail("a grid needs at least one column");
}

void Grid::Arrange(const std::vector<Node*>& items) {
    const int count = static_cast<int>(items.size());
    const bool resizes = cellSize != Vec2{};
    const Vec2 cell = resizes || items.empty() ? cellSize : ScaledSize(*items.front());
    const Vec2 pitch = cell + spacing;
    // The row count rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // The last cell has no gap after it. With no items the height would be minus the spacing,
    // hence the floor at zero.
    const Rect block = PlaceBlock(glm::max(cells * pitch - spacing, Vec2{}), 1);

    const Vec2 first{block.min.x + cell.x / 2, block.max.y - cell.y / 2};
    const int lastRow = (count - 1) / columns;
    const int emptyCells = columns * (lastRow + 1) - count;
    // With 7 items in 3 columns, 2 cells stay empty; an alignment of 0.5 shifts the last row by
    // one pitch.
    const float lastRowShift = alignsLastRow ? emptyCells * pitch.x * alignment.x : 0;
    for (int i = 0; i < count; ++i) {
        if (resizes) items[i]->SetSize(cell);
        const Vec2 center = first + Vec2(i % columns, -(i / columns)) * pitch;
        PlaceItem(*items[i], center + Vec2(i / columns == lastRow ? lastRowShift : 0, 0));
    }
}
