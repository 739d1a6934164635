/*
 * Each shelf fills from left to right and, when none suits, a new one is stacked on the first page
 * with height to spare. Room is given back only by Clear, all at once.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace {

constexpr int kShelfStep = 8;

}  // namespace

std::optional<glm::ivec3> ShelfPacker::Place(glm::ivec2 size) {
    if (size.x > pageSize || size.y > pageSize) return std::nullopt;

    const int height = std::min(pageSize, (size.y + kShelfStep - 1) / kShelfStep * kShelfStep);
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        // A height of 17 rounds up to 24 and takes shelves from 24 to 32 high, so a low picture
        // does not waste a tall shelf.
        const bool suits = shelf.height >= height && shelf.height <= height + height / 3;
        if (suits && shelf.next.x + size.x <= pageSize && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) best = AddShelf(height);
    if (!best) return std::nullopt;

    const glm::ivec3 corner = best->next;
    best->next.x += size.x;
    return corner;
}

void ShelfPacker::Clear() {
    shelves.clear();
    pageFill.clear();
}

ShelfPacker::Shelf* ShelfPacker::AddShelf(int height) {
    int page = 0;
    while (page < PagesInUse() && pageFill[page] + height > pageSize) ++page;
    if (page == maxPages) return nullptr;
    if (page == PagesInUse()) pageFill.push_back(0);

    shelves.push_back({{0, pageFill[page], page}, height});
    pageFill[page] += height;
    return &shelves.back();
}
