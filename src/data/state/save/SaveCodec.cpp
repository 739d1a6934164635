#include "data/state/save/SaveCodec.h"

#include <algorithm>
#include <cstdint>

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

// Combines each UTF-16 unit with the key's next digit, which also undoes it, and counts the units. A digit changes only
// the low six bits, so a character keeps its length in UTF-8 and a surrogate pair stays a pair.
std::optional<uint32_t> Scramble(std::string::iterator begin, std::string::iterator end, std::string_view key) {
    uint32_t units = 0;
    size_t keyPosition = 0;
    const auto nextDigit = [&] {
        ++units;
        if (keyPosition == key.size()) keyPosition = 0;
        return key.empty() ? '\0' : key[keyPosition++];
    };

    for (auto at = begin; at != end;) {
        if (IsAscii(*at)) {
            *at++ ^= nextDigit();
            continue;
        }
        const std::string_view run(at, std::find_if(at, end, IsAscii));
        std::u16string wide = Utf::ToUtf16(run);
        if (Utf::ToUtf8(wide) != run) return std::nullopt;
        for (char16_t& unit : wide) unit ^= static_cast<char16_t>(nextDigit());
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
    return bytes += kMessageEnd;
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
