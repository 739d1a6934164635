// The one sound file format of the game: WAV, 16-bit mono. The synthesiser writes it and the game reads it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Wave {
inline constexpr int kSampleRate = 44100;

// Throws when the file cannot be written.
void Write(const std::filesystem::path& file, std::span<const std::int16_t> samples);
// None, and 0, for a missing file.
std::vector<std::int16_t> Read(const std::filesystem::path& file);
std::size_t SampleCount(const std::filesystem::path& file);
}  // namespace Wave
