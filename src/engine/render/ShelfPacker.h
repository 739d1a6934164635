// Finds room for rectangles on square pages, in shelves of pictures of about the same height.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

class ShelfPacker final {
public:
    ShelfPacker(int pageSize, int maxPages) : pageSize(pageSize), maxPages(maxPages) {}

    // The corner of the room found, with the page in z; none when the pages are full.
    std::optional<glm::ivec3> Place(glm::ivec2 size);
    void Clear();
    int PagesInUse() const { return static_cast<int>(pageFill.size()); }

private:
    struct Shelf {
        glm::ivec3 next;
        int height;
    };

    Shelf* AddShelf(int height);

    int pageSize;
    int maxPages;
    std::vector<Shelf> shelves;
    // The height that each page's shelves take.
    std::vector<int> pageFill;
};
