// Conversions between UTF-8, in which every std::string of the game is held, and UTF-16 and code points.
// Malformed input reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Utf {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first code point off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
void Append(std::string& text, char32_t codePoint);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(std::u16string_view units);

/// The length in UTF-16 units, in which the limits of names are counted.
int Utf16Length(std::string_view text);
/// Lower-cases A to Z only, so that the result never depends on the locale.
std::string ToLowerAscii(std::string_view text);

}  // namespace Utf
