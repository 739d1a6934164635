#include "data/state/save/SaveCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "SaveKey.h"
#include "engine/base/Utf.h"

namespace {

using namespace std::string_view_literals;

// The stream header (root id 1, header id -1, version 1.0), then the start of an array record with object id 1.
constexpr auto kOpening =
    "\x00"
    "\x01\x00\x00\x00"
    "\xff\xff\xff\xff"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x0f"
    "\x01\x00\x00\x00"sv;
constexpr size_t kLengthSize = 4;
constexpr char kCharElements = 3;
constexpr char kMessageEnd = 11;
constexpr size_t kTextOffset = kOpening.size() + kLengthSize + 1;

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Where the run of ASCII bytes from `at` ends, eight bytes at a time.
std::string::iterator AsciiEnd(std::string::iterator at, std::string::iterator end) {
    constexpr uint64_t kHighBits = 0x8080808080808080;
    for (uint64_t word = 0; end - at >= static_cast<std::ptrdiff_t>(sizeof word); at += sizeof word) {
        std::memcpy(&word, &*at, sizeof word);
        if (word & kHighBits) break;
    }
    return std::find_if_not(at, end, IsAscii);
}

// The key's digits over and over, from any digit on, so that a run of ASCII takes them in whole blocks.
class KeyStream final {
public:
    explicit KeyStream(std::string_view key) : size(key.empty() ? 1 : key.size()) {
        // No key leaves every unit as it is.
        if (key.empty()) key = std::string_view("\0", 1);
        block = size * ((kLeastBlock + size - 1) / size);
        for (size_t i = 0; i < block + size; ++i) digits += key[i % size];
    }

    char Next() {
        const char digit = digits[position];
        if (++position == size) position = 0;
        return digit;
    }

    // Combines `count` bytes from `at` with the digits that come next.
    void Apply(std::string::iterator at, size_t count) {
        for (; count >= block; count -= block, at += static_cast<std::ptrdiff_t>(block)) Combine(at, block);
        Combine(at, count);
        position = (position + count) % size;
    }

private:
    static constexpr size_t kLeastBlock = 64;

    // A whole block leaves the position where it was. Eight bytes are combined at a time, as the file is saved every
    // few seconds and the compiler leaves a loop over bytes as it is.
    void Combine(std::string::iterator at, size_t count) const {
        if (count == 0) return;
        char* to = &*at;
        const char* from = digits.data() + position;
        size_t i = 0;
        for (uint64_t word = 0, digit = 0; count - i >= sizeof word; i += sizeof word) {
            std::memcpy(&word, to + i, sizeof word);
            std::memcpy(&digit, from + i, sizeof digit);
            word ^= digit;
            std::memcpy(to + i, &word, sizeof word);
        }
        for (; i < count; ++i) to[i] ^= from[i];
    }

    size_t size;
    size_t block = 0;
    size_t position = 0;
    std::string digits;
};

// Combines each UTF-16 unit with the key's next digit, which also undoes it, and counts the units. A digit changes only
// the low six bits, so a character keeps its length in UTF-8 and a surrogate pair stays a pair.
std::optional<uint32_t> Scramble(std::string::iterator begin, std::string::iterator end, std::string_view key) {
    KeyStream digits(key);
    uint32_t units = 0;
    for (auto at = begin; at != end;) {
        // Nearly all of a document is ASCII, one unit a byte, and it is saved every few seconds.
        const auto asciiEnd = AsciiEnd(at, end);
        const auto asciiBytes = static_cast<size_t>(asciiEnd - at);
        digits.Apply(at, asciiBytes);
        units += static_cast<uint32_t>(asciiBytes);
        if ((at = asciiEnd) == end) break;

        const std::string_view run(at, std::find_if(at, end, IsAscii));
        std::u16string wide = Utf::ToUtf16(run);
        if (Utf::ToUtf8(wide) != run) return std::nullopt;
        for (char16_t& unit : wide) unit ^= static_cast<char16_t>(digits.Next());
        units += static_cast<uint32_t>(wide.size());
        at = std::ranges::copy(Utf::ToUtf8(wide), at).out;
    }
    return units;
}

std::string Header(uint32_t length) {
    std::string header(kOpening);
    for (size_t i = 0; i < kLengthSize; ++i) header += static_cast<char>(length >> 8 * i);
    return header + kCharElements;
}

}  // namespace

std::string_view SaveCodec::BuildKey() {
    return kSaveKey;
}

// Written every few seconds, so the document is copied once, into its place behind a header whose length is filled
// in afterwards.
std::string SaveCodec::Encode(std::string_view text, std::string_view key) {
    std::string bytes;
    bytes.reserve(kTextOffset + text.size() + 1);
    bytes.append(kTextOffset, '\0').append(text);
    const uint32_t length = Scramble(bytes.begin() + kTextOffset, bytes.end(), key).value();
    bytes.replace(0, kTextOffset, Header(length));
    // Returned by name, so that the bytes are not copied once more on their way out.
    bytes += kMessageEnd;
    return bytes;
}

std::optional<std::string> SaveCodec::Decode(std::string_view bytes, std::string_view key) {
    if (bytes.size() <= kTextOffset || bytes.back() != kMessageEnd) return std::nullopt;
    // The stored length is never trusted, only compared with the text that is really there.
    std::string text(bytes.substr(kTextOffset, bytes.size() - kTextOffset - 1));
    const auto length = Scramble(text.begin(), text.end(), key);
    if (!length || !bytes.starts_with(Header(*length))) return std::nullopt;
    return text;
}

std::string SaveCodec::Scrambled(std::string text, std::string_view key) {
    Scramble(text.begin(), text.end(), key);
    return text;
}
