#include "engine/render/DrawList.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

const std::vector<DrawList::Item>& DrawList::Collect(const Rect& view, Content content) {
    items.clear();
    Visit({Scene::Current().Root(), 0, 1, view}, content);
    std::ranges::stable_sort(items, {}, &Item::order);
    return items;
}

void DrawList::Visit(Item item, Content content) {
    const Node& node = *item.node;
    item.order = node.OwnSortingOrder().value_or(item.order);
    item.alpha *= node.Alpha();
    if (node.Clips()) item.clip = item.clip.Intersection(node.WorldRect());
    if (item.clip.IsEmpty()) return;

    if (content == Content::Graphics) {
        if (item.alpha <= 0) return;
        const Graphic* graphic = node.GetGraphic();
        if (graphic && graphic->IsEnabled() && graphic->WorldBounds().Overlaps(item.clip)) items.push_back(item);
    } else {
        // Alpha does not count here: a fade swallows taps from its first, clear frame.
        if (!node.IsInputEnabled()) return;
        if (node.IsTouchTarget() && node.WorldRect().Overlaps(item.clip)) items.push_back(item);
    }

    // The walk finds the tree cold in the cache: asking for every child at once overlaps their fetches.
    for (int i = 0; i < node.ChildCount(); ++i) __builtin_prefetch(node.Child(i));
    for (int i = 0; i < node.ChildCount(); ++i) {
        item.node = node.Child(i);
        if (item.node->ActiveSelf() && item.node->IsDrawn()) Visit(item, content);
    }
}
