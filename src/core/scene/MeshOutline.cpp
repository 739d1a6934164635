/*
 * Cancels out the edges that two triangles share, then chains those left over, from end vertex to
 * start vertex, into closed loops.
 */
#include "core/scene/MeshOutline.h"

#include <map>

#include "core/Util.h"

std::vector<std::vector<Vec2>> Util::GetMeshOutline(std::span<const Vec2> vertices, std::span<const int> triangles) {
    using Edge = std::pair<int, int>;
    std::map<Edge, Edge> unshared;
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Edge edge{triangles[first + corner], triangles[first + (corner + 1) % 3]};
            const Edge undirected = std::minmax(edge.first, edge.second);
            // The first sight of an edge adds it and the second removes it: triangles 0 1 2 and 0
            // 2 3 share 0-2, which leaves 0-1, 1-2, 2-3 and 3-0. The value keeps the edge's own
            // direction, which the chaining below follows.
            if (unshared.erase(undirected) == 0) unshared.emplace(undirected, edge);
        }
    }

    std::map<int, int> next;
    for (const auto& [undirected, edge] : unshared) next.insert(edge);

    std::vector<std::vector<Vec2>> paths;
    while (!next.empty()) {
        std::vector<Vec2>& path = paths.emplace_back();
        // Each vertex is taken out as it is visited, so the walk ends on coming back to its start,
        // whose entry is gone.
        for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
            if (!OutOfRange(step.key(), vertices)) path.push_back(vertices[step.key()]);
        }
    }
    return paths;
}
