/*
 * Stores samples behind a fixed 44-byte header and reads them back. Write copies header and
 * samples to the file straight from memory. Read and SampleCount skip the header by its size
 * without looking into it, so they fit only files laid out as Write leaves them.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <fstream>

namespace {
// WAV numbers are little-endian, and nothing here swaps bytes.
static_assert(std::endian::native == std::endian::little);

struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = Wave::kSampleRate;
    std::uint32_t bytesPerSecond = Wave::kSampleRate * sizeof(std::int16_t);
    std::uint16_t bytesPerSample = sizeof(std::int16_t);
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};
// Padding or a changed field would shift the samples in the file.
static_assert(sizeof(Header) == 44);
}  // namespace

void Wave::Write(const std::filesystem::path& file, std::span<const std::int16_t> samples) {
    Header header;
    header.dataBytes = static_cast<std::uint32_t>(samples.size_bytes());
    // Counts everything after this field itself: 100 samples give 200 data bytes and 200 + 44 - 8
    // = 236 here.
    header.riffBytes = header.dataBytes + sizeof header - offsetof(Header, waveFormat);
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    // Flushing brings out errors in bytes still buffered. A failed open or write also shows here.
    if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::int16_t> Wave::Read(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples(SampleCount(file));
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(sizeof(Header));
    stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
    return samples;
}

std::size_t Wave::SampleCount(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(file, missing);
    // An odd last byte is dropped by the division: 47 bytes hold one sample.
    return missing || bytes < sizeof(Header) ? 0 : (bytes - sizeof(Header)) / sizeof(std::int16_t);
}
