// The renderer's vertex, and a convex polygon of them that can be cut along lines. Masks, fills and the gleam are all
// cuts made here, which is why one short shader and one draw call serve a whole frame.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <span>

// A pixel comes out as texel * tint + texel.a * light, in premultiplied colour.
struct Vertex {
    glm::vec2 position;
    // In the atlas; z is the page.
    glm::vec3 texel;
    // The texel is first multiplied by x and has y added: (1, 0) leaves a sprite alone, others cut a distance field.
    glm::vec2 contrast;
    glm::vec4 tint;
    glm::vec3 light;
};

class Polygon final {
public:
    explicit Polygon(const std::array<Vertex, 4>& quad);

    std::span<Vertex> Vertices() { return {vertices.data(), count}; }
    // Keeps the part where dot(normal, position) >= offset.
    void Cut(glm::vec2 normal, float offset);

private:
    // A cut adds a vertex at most: four for a mask, two for a fill and two for a band.
    static constexpr std::size_t kCapacity = 12;

    std::array<Vertex, kCapacity> vertices;
    std::size_t count = 4;
};
