/*
 * Collects the Latin words of known texts and finds the first word of another text that is not
 * among them. Both sides split text with the same function, so a word is cut alike when learnt and
 * when checked. Case counts: having learnt "Play" does not cover "play".
 */
#include "engine/text/Vocabulary.h"

#include <algorithm>
#include <vector>

#include "engine/base/Utf.h"

namespace {

// The big numbers name their thousands "A" to "ZZ".
constexpr std::size_t kLongestNumberUnit = 2;

bool IsLatinLetter(char32_t code) {
    const bool isAscii = (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
    // The two codes left out are the signs × and ÷, which lie among the accented letters.
    const bool isAccented = code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
    return isAscii || isAccented;
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

struct Word {
    std::u32string letters;
    char32_t before = 0;
    char32_t after = 0;
    // What follows the character after, to see past the blank in "x 3".
    char32_t afterNext = 0;
};

// Any other character ends a word, so "don't" gives "don" and "t". A neighbour beyond either end
// of the text is 0, which is no digit.
std::vector<Word> WordsOf(std::string_view text) {
    const std::u32string codes = Utf::ToUtf32(text);
    std::vector<Word> words;
    for (std::size_t i = 0; i < codes.size();) {
        if (!IsLatinLetter(codes[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < codes.size() && IsLatinLetter(codes[i])) ++i;
        const auto at = [&](std::size_t index) { return index < codes.size() ? codes[index] : 0; };
        words.push_back({codes.substr(begin, i - begin), begin > 0 ? codes[begin - 1] : 0, at(i), at(i + 1)});
    }
    return words;
}

// In "5AB" the letters are a unit, but "5ABC" is too long and "5th" has small letters, so those
// are looked up as words.
bool IsPartOfNumber(const Word& word) {
    const bool isUnit = IsDigit(word.before) && word.letters.size() <= kLongestNumberUnit &&
                        std::ranges::all_of(word.letters, [](char32_t code) { return code >= U'A' && code <= U'Z'; });
    const bool isMultiplier =
        (word.letters == U"x" || word.letters == U"X") &&
        (IsDigit(word.before) || IsDigit(word.after) || (word.after == U' ' && IsDigit(word.afterNext)));
    return isUnit || isMultiplier;
}

}  // namespace

void Vocabulary::Learn(std::string_view text) {
    for (const Word& word : WordsOf(text)) words.insert(Utf::ToUtf8(word.letters));
}

std::string Vocabulary::Stranger(std::string_view text) const {
    for (const Word& word : WordsOf(text)) {
        std::string letters = Utf::ToUtf8(word.letters);
        if (!IsPartOfNumber(word) && !words.contains(letters)) return letters;
    }
    return {};
}
