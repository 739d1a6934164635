/*
 * Shows a long list through a few reused cells. Positions are counted in slots, which may run
 * below zero or past the count when the list loops; IndexOf wraps them to entries. Each move of
 * the offset reaches ShowOffset, which releases cells that left the window, takes others for the
 * slots that came in and has the filler dress those. OnSettle waits for a moved list to slow down,
 * then starts the tween that centres a cell.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"

REGISTER_COMPONENT(RecyclingList);

namespace {
constexpr float kSnapSeconds = 0.3f;
}

void RecyclingList::Reload(int newCount, Filler fill) {
    for (const auto& [slot, cell] : std::exchange(shown, {})) Release(cell);
    count = std::max(newCount, 0);
    filler = std::move(fill);
    snapping.Kill();
    wantsSnap = false;
    // Clamps the old offset to the new length and shows the cells again, so count and filler must
    // be set by now.
    SetOffset(Offset());
}

void RecyclingList::Refresh() {
    // Walks a copy, so a filler that changes the shown cells cannot upset the loop.
    for (const auto& [slot, cell] : std::map(shown)) filler(*cell, IndexOf(slot));
}

std::vector<Node*> RecyclingList::Cells() const {
    std::vector<Node*> cells;
    for (const auto& [slot, cell] : shown) cells.push_back(cell);
    return cells;
}

void RecyclingList::JumpTo(int index, float place) {
    snapping.Kill();
    SetOffset(OffsetOf(std::clamp(index, 0, std::max(count - 1, 0)), place));
}

void RecyclingList::Bind(Binder& bind) {
    ScrollArea::Bind(bind);
    bind.Value("spacing", spacing);
    bind.Value("padding", padding);
    bind.Value("loop", loops);
    bind.Value("snap", snaps);
    bind.Value("snapSpeed", snapSpeed);
    bind.Event("snapped", onSnapped);
    if (GetNode()->ChildCount() == 0) bind.Fail("a list needs a child as the pattern of its cells");
    pattern = GetNode()->Child(0);
    pattern->SetActive(false);
    // ShowOffset and OnSettle divide by the pitch, and a negative spacing can use up the cell's
    // length.
    if (Pitch() <= 0) bind.Fail("the pattern of a list's cells needs a size");
}

float RecyclingList::ContentLength() const {
    // Each pitch includes a gap, so one is taken off: 3 cells of 100 with spacing 10 and padding
    // 20 make 330 - 10 + 40 = 360.
    return static_cast<float>(count) * Pitch() - spacing + 2 * padding;
}

void RecyclingList::ShowOffset() {
    // With pitch 110, padding 20, offset 250 and a window of 300, slots 2 to 4 are in view.
    int first = FloorToInt((Offset() - padding) / Pitch());
    int last = FloorToInt((Offset() - padding + WindowLength()) / Pitch());
    // An empty list ends with last at -1, so no slot reaches IndexOf, which would divide by zero.
    if (!loops || count == 0) {
        first = std::max(first, 0);
        last = std::min(last, count - 1);
    }
    // Releasing comes before taking, so the cells that leave can serve the slots that enter.
    std::erase_if(shown, [&](const auto& entry) {
        const bool isOut = entry.first < first || entry.first > last;
        if (isOut) Release(entry.second);
        return isOut;
    });

    for (int slot = first; slot <= last; ++slot) {
        const bool isNew = !shown.contains(slot);
        Node* cell = isNew ? (shown[slot] = Take()) : shown[slot];
        // OffsetOf gives the offset at which this slot would be centred; its difference from the
        // present one is the cell's distance from the middle.
        const Vec2 center = GetNode()->LocalRect().Center() + Direction() * (OffsetOf(slot, 0.5f) - Offset());
        cell->SetLocalPosition(center + (cell->Pivot() - 0.5f) * cell->Size() * cell->LocalScale());
        if (isNew) filler(*cell, IndexOf(slot));
    }
}

void RecyclingList::OnEndDrag(const PointerEvent& event) {
    ScrollArea::OnEndDrag(event);
    wantsSnap = snaps;
}

void RecyclingList::OnSettle() {
    if (!snaps || count == 0) return;
    // The glide moves the offset with velocity at zero, so any speed seen here comes from
    // elsewhere and cancels it.
    if (Velocity() != 0) {
        wantsSnap = true;
        snapping.Kill();
    }
    if (!wantsSnap || std::abs(Velocity()) > snapSpeed) return;

    wantsSnap = false;
    SetVelocity(0);
    // Counts pitches from the offset that centres slot 0 and rounds to the nearest slot.
    int slot = RoundToInt((Offset() - OffsetOf(0, 0.5f)) / Pitch());
    if (!loops) slot = std::clamp(slot, 0, count - 1);
    snapping = Tweens::Value(this, Offset(), OffsetOf(slot, 0.5f), kSnapSeconds, [this](float to) {
                   MoveTo(to);
               }).OnComplete([this, index = IndexOf(slot)] { onSnapped(index); });
}

float RecyclingList::OffsetOf(int slot, float place) const {
    const float start = padding + static_cast<float>(slot) * Pitch();
    return start - (WindowLength() - CellLength()) * place;
}

void RecyclingList::Release(Node* cell) {
    cell->SetActive(false);
    spare.emplace_back(cell);
}

Node* RecyclingList::Take() {
    // Clones only when no spare is left, so the cells never outnumber the most that were needed at
    // once.
    if (spare.empty()) spare.emplace_back(pattern->Clone(GetNode()));
    Node* cell = spare.back();
    spare.pop_back();
    cell->SetActive(true);
    return cell;
}
