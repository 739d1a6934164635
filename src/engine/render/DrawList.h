// What is on screen, back to front: by sorting order, and within an order as the tree is written.
#pragma once

#include <vector>

#include "engine/base/Math.h"

class Node;

class DrawList final {
public:
    struct Item {
        Node* node;
        int order;
        // The product of the alphas down to the node.
        float alpha;
        // In world units.
        Rect clip;
    };

    enum class Content { Graphics, TouchTargets };

    // Gathers what reaches into `view`, a world rectangle. Keep the list between frames to reuse its memory.
    const std::vector<Item>& Collect(const Rect& view, Content content = Content::Graphics);

private:
    void Visit(Item item, Content content);

    std::vector<Item> items;
};
