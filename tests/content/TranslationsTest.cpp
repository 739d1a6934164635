// Every text has ten languages, and each takes the arguments and markup of the English one.
#include "content/ContentTest.h"

namespace {

using Translations = ContentTest;
using Pieces = std::vector<std::string>;

// Every stretch from `open` to `close`; one that is never closed runs to the end of the text.
Pieces Enclosed(const std::string& text, char open, char close) {
    Pieces pieces;
    for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
        const size_t end = std::min(text.find(close, start), text.size());
        pieces.push_back(text.substr(start, end - start + 1));
    }
    return pieces;
}

bool IsBalanced(const std::string& text) {
    Pieces expectedEnds;
    for (const std::string& tag : Enclosed(text, '<', '>')) {
        if (!tag.starts_with("</")) {
            expectedEnds.push_back("</" + tag.substr(1, tag.find_first_of("=>") - 1) + ">");
        } else if (!expectedEnds.empty() && expectedEnds.back() == tag) {
            expectedEnds.pop_back();
        } else {
            return false;
        }
    }
    return expectedEnds.empty() && std::ranges::count(text, '{') == std::ranges::count(text, '}');
}

TEST_F(Translations, AreCompleteAndMatchTheEnglish) {
    for (const auto& row : tables.TableLocalizeDictionary) {
        for (const std::string& text :
             {row.en, row.ko, row.jp, row.cn, row.tw, row.de, row.fr, row.pt, row.es, row.ru}) {
            SCOPED_TRACE(row.Key + ": " + text);
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(IsBalanced(text));
            EXPECT_THAT(Enclosed(text, '{', '}'), testing::UnorderedElementsAreArray(Enclosed(row.en, '{', '}')));
            EXPECT_THAT(Enclosed(text, '<', '>'), testing::UnorderedElementsAreArray(Enclosed(row.en, '<', '>')));
        }
    }
}

}  // namespace
