// What the renderer draws, back to front, kept between frames and mended only where the tree changed.
//
// Gathering walks the whole shown tree, and at the reference screen that walk and the graphics' reading of their nodes
// cost half a late frame, most of it in cache misses. Most branches are as they were the frame before: a branch that
// no change marked (see Node::MarkDrawing) hands over the entries it gave then, with what their graphics drew, without
// its nodes being read. The list is the one that DrawList would gather, entry for entry; builds with assertions check
// that on every frame.
#pragma once

#include <cstdint>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"

class FrameDrawList final {
public:
    using Item = DrawList::Item;

    struct Entry {
        Item item;
        // What its graphic wrote in the last frame, and whether that still holds: it has a steady look, had all its
        // pictures, and its node has not been marked since.
        Batcher::Written written;
        bool isSteady = false;
    };

    FrameDrawList();

    // The entries stay where they are until the next call, for the renderer to note what it wrote.
    const std::vector<Entry*>& Collect(const Rect& view);

private:
    // Where the entries of a node's parent began, in the last frame's list and in this one's.
    struct Begins {
        int last;
        int now;
    };

    // `isKept` says that what the node inherits is as it was in the last frame.
    void Gather(Node& node, Item item, Begins parent, bool isKept);
    // For a branch left out of this frame: its marks are cleared and its last entries forgotten.
    static void Forget(Node& node);
    void CheckAgainstFreshWalk(const Rect& view);

    // Before sorting: each branch's entries lie together.
    std::vector<Entry> gathered;
    std::vector<Entry> lastGathered;
    std::vector<std::uint64_t> sortKeys;
    std::vector<Entry*> sorted;
    // What the last frame was gathered for; anything else is gathered anew.
    std::uint64_t id;
    std::uint64_t rootId = 0;
    Rect lastView;
    int translatorRevision = 0;
};
