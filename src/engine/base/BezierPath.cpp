/*
 * Samples a curve through the points once, so that walking it is a search by distance. The two
 * lists run in step: each distance is the length of the path up to the sample of the same index.
 */
#include "engine/base/BezierPath.h"

#include <glm/gtx/spline.hpp>

BezierPath::BezierPath(const std::vector<Vec2>& points) {
    constexpr int kSamplesPerPiece = 24;
    if (points.empty()) return;
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points as the missing outer neighbours of the first and last piece.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };

    samples = {points.front()};
    distances = {0};
    for (int piece = 0; piece < last; ++piece) {
        for (int step = 1; step <= kSamplesPerPiece; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerPiece;
            const Vec2 sample = glm::catmullRom(at(piece - 1), at(piece), at(piece + 1), at(piece + 2), t);
            distances.push_back(distances.back() + Distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

Vec2 BezierPath::PointAt(float distance) const {
    if (samples.empty()) return {};
    // The first distance beyond the one asked for, so the divisor below is above 0 even where
    // samples coincide. For distances 0, 2, 5 and a distance of 3, next is 2 and the share 1/3.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == 0) return samples.front();
    if (next == samples.size()) return samples.back();
    const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return Lerp(samples[next - 1], samples[next], share);
}
