// What the card and the upgrade popup do alike when a training gains a level.
#pragma once

#include <cstdint>
#include <string_view>

struct TrainingData;

namespace TrainingActions {

// The quest counts a level of the three first trainings by their own type, and every other level as type 0.
void CountForQuests(const TrainingData& training);
void Log(std::string_view eventKey, const TrainingData& training, std::uint64_t price);
// Unpacks and unlocks what this level opens, renews the world for a wave level and the training tab for any.
void OnLevelChanged(const TrainingData& training, bool isFirstLevel);

}  // namespace TrainingActions
