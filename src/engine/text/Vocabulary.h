// The words of one language's texts. A label whose Latin words are none of them shows text that was never translated,
// such as an English literal left in the code, which the checks of every language then catch.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

class Vocabulary final {
public:
    // Takes every word of a text as the player reads it, without markup.
    void Learn(std::string_view text);

    // The first word of `text` that the language does not use, or empty. Words of other scripts are not looked at:
    // only Latin letters betray a text left in English. Digits with a capital unit ("1.5AB") or a multiplier
    // ("x3", "x 3") are numbers, whatever the language.
    std::string Stranger(std::string_view text) const;

private:
    std::unordered_set<std::string> words;
};
