/*
 * Turns an oversampled coverage mask into a smaller bitmap of distances to the shape's edge. Two
 * padded grids are seeded from the mask, one for the distance to the inside and one to the
 * outside, and SquaredDistances spreads each over its cells. Their difference, positive inside the
 * shape, is averaged down and scaled to a byte.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kFar = 1e10f;

// Replaces each value of a grid by the least of (squared distance to a cell + that cell's value), in linear time:
// along a line those sums are parabolas, and the answer is their lower envelope.
class SquaredDistances final {
public:
    explicit SquaredDistances(glm::ivec2 size)
        : size(size), heights(std::max(size.x, size.y)), apexes(heights.size()), starts(heights.size()) {}

    void Spread(std::vector<float>& grid) {
        // Squared distance splits into a vertical and a horizontal part, so a pass over the
        // columns and then one over the rows give the exact result.
        for (int x = 0; x < size.x; ++x) SpreadLine(&grid[x], size.y, size.x);
        for (int y = 0; y < size.y; ++y) SpreadLine(&grid[y * size.x], size.x, 1);
    }

private:
    void SpreadLine(float* line, int length, int stride) {
        float* height = heights.data();
        float* start = starts.data();
        int* apex = apexes.data();
        int count = 0;
        for (int i = 0; i < length; ++i) {
            const float value = line[i * stride];
            // A cell this far off is no source and adds no parabola.
            if (value >= kFar) continue;
            float crossing = -kFar;
            for (; count > 0; --count) {
                const int last = apex[count - 1];
                // Where the new parabola drops below the last one: with value 0 at cells 0 and 4
                // that is 16 / 8 = 2. If this is not beyond the last one's own start, that one is
                // nowhere lowest and is dropped.
                crossing = (value - height[count - 1] + (i * i - last * last)) / (2 * (i - last));
                if (crossing > start[count - 1]) break;
            }
            apex[count] = i;
            height[count] = value;
            start[count++] = crossing;
        }
        // A line without any source keeps its far values, which the second pass may still lower.
        if (count == 0) return;
        for (int i = 0, k = 0; i < length; ++i) {
            while (k + 1 < count && start[k + 1] < i) ++k;
            // The line can be overwritten because the heights were copied out above.
            line[i * stride] = height[k] + (i - apex[k]) * (i - apex[k]);
        }
    }

    glm::ivec2 size;
    std::vector<float> heights;
    std::vector<int> apexes;
    std::vector<float> starts;
};

}  // namespace

Bitmap DistanceField::FromCoverage(std::span<const std::uint8_t> coverage, glm::ivec2 size) {
    constexpr int kPadding = kMargin * kOversampling;
    const glm::ivec2 padded = size + 2 * kPadding;
    std::vector<float> toInside(padded.x * padded.y, kFar);
    std::vector<float> toOutside(toInside.size(), 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int covered = coverage[y * size.x + x];
            if (covered == 0) continue;
            // A partly covered pixel tells how far from its centre the edge passes.
            const float depth = covered / 255.0f - 0.5f;
            const int cell = (y + kPadding) * padded.x + x + kPadding;
            // Coverage 51 is 0.2, so the centre lies 0.3 outside and this cell gets 0.09. Coverage
            // 204 is 0.8, and the 0.09 goes to the other grid.
            toInside[cell] = depth < 0 ? depth * depth : 0;
            toOutside[cell] = covered == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    SquaredDistances distances(padded);
    distances.Spread(toInside);
    distances.Spread(toOutside);

    Bitmap field(padded / kOversampling);
    for (int y = 0; y < field.Size().y; ++y) {
        for (int x = 0; x < field.Size().x; ++x) {
            float sum = 0;
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                const int cell =
                    (y * kOversampling + i / kOversampling) * padded.x + x * kOversampling + i % kOversampling;
                sum += std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
            }
            // Two factors average the block of cells, the third turns mask pixels into field
            // pixels.
            const float depth = sum / (kOversampling * kOversampling * kOversampling);
            field.At(x, y) = Bitmap::Pixel(std::lround(255 * std::clamp(kEdge + depth / kRange, 0.0f, 1.0f)));
        }
    }
    return field;
}
