// What a vacation pays: the stage it needs, and the medals of its three ways (free, after a video, as time travel).
// Every step saturates at the largest count, so that a very deep stage pays the most there is instead of wrapping.
#pragma once

#include <cstdint>

namespace VacationMedals {

// The stage from which the vacation button works: a multiple of ten.
int RequiredStage();

struct Reward {
    std::uint64_t rewardMedal = 0;
    std::uint64_t bonusMedal = 0;

    std::uint64_t Total() const;
    // After a completed video.
    std::uint64_t Video() const;
    // Time travel: the skin sets' travel rate, cut to a whole factor first.
    std::uint64_t Travel() const;
};

// At the current stage.
Reward Compute();
Reward Compute(int stage);

}  // namespace VacationMedals
