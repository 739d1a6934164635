/*
 * Reads UTF-8 one code point at a time and writes it the same way, and builds the conversions
 * between encodings on those two steps. TakeCodePoint shortens the view it is given, by at least
 * one byte a call, so the loops that call it end when the view is empty. Append is the one place
 * that encodes, and it replaces what cannot be encoded. The UTF-16 functions add only the
 * splitting and joining of surrogate pairs.
 */
#include "engine/base/Utf.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
// The low ten bits, 0x3FF. Clearing them from a unit leaves 0xD800 for a high surrogate and 0xDC00
// for a low one.
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = (1 << kTrailBits) - 1;
constexpr unsigned kTrailMark = 0x80;
/// By the number of trailing bytes: the smallest code point that needs them, and the mark of the leading byte.
constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, kFirstPaired};
constexpr std::array<unsigned, 4> kLeadMark = {0, 0xC0, 0xE0, 0xF0};

bool IsHighSurrogate(char32_t unit) {
    return (unit & ~kSurrogateMask) == kHighSurrogates;
}
bool IsLowSurrogate(char32_t unit) {
    return (unit & ~kSurrogateMask) == kLowSurrogates;
}
bool IsScalar(char32_t code) {
    return code <= kLastCodePoint && !IsHighSurrogate(code) && !IsLowSurrogate(code);
}

}  // namespace

char32_t Utf::TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < kTrailMark) return lead;
    // The leading ones count the whole sequence: 0xE2 is 11100010, three ones, so two bytes trail.
    // A stray trailing byte gives 0 here and 0xF8 or above gives 4 or more; both are refused with
    // one byte taken.
    const int trailing = std::countl_one(lead) - 1;
    if (trailing < 1 || trailing >= std::ssize(kLeadMark)) return kReplacement;

    char32_t code = lead & ~kLeadMark[trailing];
    for (int i = 0; i < trailing; ++i) {
        // The byte that does not fit stays in the text and starts the next code point: E2 41 reads
        // as U+FFFD and then "A".
        if (text.empty() || (static_cast<unsigned char>(text.front()) & ~kTrailMask) != kTrailMark) return kReplacement;
        code = code << kTrailBits | (static_cast<unsigned char>(text.front()) & kTrailMask);
        text.remove_prefix(1);
    }
    // Refuses overlong forms, such as C0 80, whose value 0 is below the 0x80 that needs two bytes,
    // as well as surrogates and values past the last code point.
    return code >= kSmallest[trailing] && IsScalar(code) ? code : kReplacement;
}

void Utf::Append(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = kReplacement;
    // The search comes down from the longest form and ends at 0 at the latest, since kSmallest[0]
    // is 0. U+20AC stops at 2 and is written E2 82 AC.
    int trailing = static_cast<int>(kSmallest.size()) - 1;
    while (codePoint < kSmallest[trailing]) --trailing;
    text += static_cast<char>(kLeadMark[trailing] | codePoint >> (trailing * kTrailBits));
    while (trailing-- > 0) text += static_cast<char>(kTrailMark | (codePoint >> (trailing * kTrailBits) & kTrailMask));
}

std::u32string Utf::ToUtf32(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::u16string Utf::ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text: one to three bytes give one unit, and four give two.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 is 0xF600 past the first paired code point: its upper bits, 0x3D, give D83D
            // and its lower ten, 0x200, give DE00.
            units += static_cast<char16_t>(kHighSurrogates | (code - kFirstPaired) >> kSurrogateBits);
            units += static_cast<char16_t>(kLowSurrogates | (code & kSurrogateMask));
        }
    }
    return units;
}

std::string Utf::ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t code : codePoints) Append(text, code);
    return text;
}

std::string Utf::ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A surrogate without its partner is left as it is, and Append turns it into U+FFFD.
        if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            code = kFirstPaired + ((code & kSurrogateMask) << kSurrogateBits | (units[++i] & kSurrogateMask));
        }
        Append(text, code);
    }
    return text;
}

int Utf::Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string Utf::ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}
