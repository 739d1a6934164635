#include "engine/render/FrameDrawList.h"

#include <fmt/format.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/text/Translator.h"

namespace {

// The marks on the nodes are cleared by whichever kept list gathered last: another one must start afresh.
std::uint64_t lastGatherer = 0;
std::uint64_t nextId = 1;

// Flipped, it puts negative orders before positive ones when read without a sign.
constexpr std::uint32_t kSignBit = 1U << 31;

}  // namespace

FrameDrawList::FrameDrawList() : id(nextId++) {}

const std::vector<FrameDrawList::Entry*>& FrameDrawList::Collect(const Rect& view) {
    Node& root = *Scene::Current().Root();
    // A label without a box is as large as its text, which a change of language changes everywhere at once.
    const int revision = Translator::Current().Revision();
    const bool isKept = lastGatherer == id && rootId == root.InstanceId() && lastView.min == view.min &&
                        lastView.max == view.max && translatorRevision == revision;
    lastGatherer = id;
    rootId = root.InstanceId();
    lastView = view;
    translatorRevision = revision;

    std::swap(gathered, lastGathered);
    gathered.clear();
    root.gatheredBegin = 0;
    Gather(root, {&root, 0, 1, view}, {0, 0}, isKept);

    // By order, and within one order as gathered: each entry's order and place packed in one number, which sorts
    // without reaching into the entries or setting aside a buffer, as a stable sort of them would.
    sortKeys.clear();
    for (std::size_t i = 0; i < gathered.size(); ++i) {
        const auto order = static_cast<std::uint32_t>(gathered[i].item.order) ^ kSignBit;
        sortKeys.push_back(std::uint64_t{order} << 32 | i);
    }
    std::ranges::sort(sortKeys);
    sorted.clear();
    for (const std::uint64_t key : sortKeys) sorted.push_back(&gathered[static_cast<std::uint32_t>(key)]);
#ifndef NDEBUG
    CheckAgainstFreshWalk(view);
#endif
    return sorted;
}

void FrameDrawList::Gather(Node& node, Item item, Begins parent, bool isKept) {
    const int begin = static_cast<int>(gathered.size());
    const int lastBegin = parent.last + node.gatheredBegin;
    const bool wasGathered = isKept && node.gatheredCount != Node::kNotGathered;
    node.gatheredBegin = begin - parent.now;
    if (wasGathered && !node.isDrawingChanged) {
        const auto from = lastGathered.begin() + lastBegin;
        gathered.insert(gathered.end(), from, from + node.gatheredCount);
        return;
    }
    const bool areChildrenKept = wasGathered && !node.isBranchDrawingChanged;
    node.isDrawingChanged = node.isBranchDrawingChanged = false;

    // As DrawList::Visit, but for what it must remember.
    item.order = node.OwnSortingOrder().value_or(item.order);
    item.alpha *= node.Alpha();
    if (node.Clips()) item.clip = item.clip.Intersection(node.WorldRect());
    if (item.clip.IsEmpty() || item.alpha <= 0) {
        for (const auto& child : node.children) Forget(*child);
        node.gatheredCount = 0;
        return;
    }
    const Graphic* graphic = node.GetGraphic();
    if (graphic && graphic->IsEnabled() && graphic->WorldBounds().Overlaps(item.clip)) gathered.push_back({item});

    for (const auto& child : node.children) __builtin_prefetch(child.get());
    for (const auto& child : node.children) {
        item.node = child.get();
        if (child->ActiveSelf() && child->IsDrawn()) {
            Gather(*child, item, {lastBegin, begin}, areChildrenKept);
        } else {
            Forget(*child);
        }
    }
    node.gatheredCount = static_cast<int>(gathered.size()) - begin;
}

void FrameDrawList::Forget(Node& node) {
    // Most of what is forgotten was forgotten already, and a write would dirty a line that drawing never reads again.
    if (node.gatheredCount != Node::kNotGathered) node.gatheredCount = Node::kNotGathered;
    if (!node.isDrawingChanged) return;
    node.isDrawingChanged = node.isBranchDrawingChanged = false;
    for (const auto& child : node.children) Forget(*child);
}

void FrameDrawList::CheckAgainstFreshWalk(const Rect& view) {
    DrawList fresh;
    const std::vector<Item>& expected = fresh.Collect(view);
    const auto same = [](const Entry* entry, const Item& b) {
        const Item& a = entry->item;
        return a.node == b.node && a.order == b.order && a.alpha == b.alpha && a.clip.min == b.clip.min &&
               a.clip.max == b.clip.max;
    };
    if (std::ranges::equal(sorted, expected, same)) return;
    const auto [kept, walked] = std::ranges::mismatch(sorted, expected, same);
    const Node* differing = kept != sorted.end()       ? (*kept)->item.node
                            : walked != expected.end() ? walked->node
                                                       : nullptr;
    Diagnostics::Report(fmt::format("the kept draw list differs from the tree at {} ({} entries against {})",
                                    differing ? differing->Path() : "its end", sorted.size(), expected.size()));
}
