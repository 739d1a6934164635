// Where a line of text may end.
#pragma once

namespace LineBreaks {

// A space at which a line may end, and which then takes no room. The no-break spaces are not.
bool IsSpace(char32_t code);
// After spaces and hyphens, and between ideographs unless that would strand a bracket or a stop, or put a small kana
// or a long-vowel mark first on a line. A katakana word stays whole, and Korean, like the European languages, keeps
// its words whole.
bool IsAllowedBetween(char32_t before, char32_t after);

}  // namespace LineBreaks
