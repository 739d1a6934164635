// What a player could see and touch at this moment, and the finding of nodes in it by name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Survey final {
public:
    struct Entry {
        Node* node;
        int depth;
        int order;
        // The part of its rectangle that is on screen, in world units.
        Rect rect;
        // Whether nothing of it is cut off by the screen's edge or a clipping parent.
        bool isWhole = false;
    };

    Survey();

    // In the order of the tree. A node is visible when it, or anything below it, is drawn within the screen.
    const std::vector<Entry>& Visible() const { return entries; }

    // A path is names joined by "/", each somewhere below the one before. "Name[2]" is the second visible one.
    std::vector<const Entry*> FindAll(std::string_view path) const;
    // The first of them. Fails when there is none.
    const Entry& Find(std::string_view path) const;
    // A screen point at which a finger reaches such a node, as a player aims: at one seen whole, where there is one,
    // before one that a list or the screen's edge cuts off. None when all are hidden or covered.
    std::optional<Vec2> TryTouchPoint(std::string_view path) const;
    // The same, failing when there is none.
    Vec2 TouchPoint(std::string_view path) const;
    // A world point at which a finger reaches one of the visible entries, if there is any.
    std::optional<Vec2> Reach(const Entry& entry) const;

private:
    bool Visit(Entry entry, Rect clip);
    bool IsInFront(const Node* hit, const Entry& entry) const;

    std::vector<Entry> entries;
};
