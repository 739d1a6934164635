// A list of any length that keeps only as many cells as fit its window. The first child is the pattern for the cells
// and gives their size. XML, beside a ScrollArea's: spacing, padding (at both ends), loop, snap, snapSpeed.
#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/ScrollArea.h"

class RecyclingList final : public ScrollArea {
public:
    using Filler = std::function<void(Node& cell, int index)>;

    // Shows `newCount` entries from where the list stands; `fill` dresses each cell as it comes into view.
    void Reload(int newCount, Filler fill);

    template <class Cell>
    void Reload(int newCount, std::function<void(Cell& cell, int index)> fill) {
        Reload(newCount, [fill](Node& cell, int index) { fill(*cell.GetComponentInChildren<Cell>(), index); });
    }

    // Fills the cells in view again.
    void Refresh();

    int Count() const { return count; }
    float Spacing() const { return spacing; }
    // The room before the first entry and after the last; a list that centres its entries needs it to fit the window.
    void SetPadding(float newPadding) { padding = newPadding; }
    // The cells in view, in order.
    std::vector<Node*> Cells() const;
    // Brings an entry to the start of the window (0), its middle (0.5) or its end (1), as far as the ends allow.
    void JumpTo(int index, float place = 0);

    // With `snap`, a list that has been moved and slows below `snapSpeed` glides to centre the nearest entry.
    Signal<int> onSnapped;

protected:
    void Bind(Binder& bind) override;
    float ContentLength() const override;
    bool IsEndless() const override { return loops; }
    void ShowOffset() override;
    void OnSettle() override;
    // A list let go at rest snaps too.
    void OnEndDrag(const PointerEvent& event) override;

private:
    float CellLength() const { return pattern->Size()[Axis()] * pattern->LocalScale()[Axis()]; }
    float Pitch() const { return CellLength() + spacing; }
    float OffsetOf(int slot, float place) const;
    // Slots go on past both ends of a looping list.
    int IndexOf(int slot) const { return (slot % count + count) % count; }
    void Release(Node* cell);
    Node* Take();

    Ref<Node> pattern;
    float spacing = 0;
    float padding = 0;
    bool loops = false;
    bool snaps = false;
    float snapSpeed = 200;

    int count = 0;
    Filler filler;
    std::map<int, Ref<Node>> shown;
    std::vector<Ref<Node>> spare;
    bool wantsSnap = false;
    Tween snapping;
};
