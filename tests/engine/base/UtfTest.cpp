#include "engine/base/Utf.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf, ConvertsEveryLengthOfSequenceBothWays) {
    const std::string text = "aé한😀";
    EXPECT_EQ(Utf::ToUtf32(text), U"aé한😀");
    EXPECT_EQ(Utf::ToUtf16(text), u"aé한😀");
    EXPECT_EQ(Utf::ToUtf8(U"aé한😀"), text);
    EXPECT_EQ(Utf::ToUtf8(u"aé한😀"), text);
    EXPECT_EQ(Utf::Utf16Length(text), 5);
}

TEST(Utf, MalformedInputBecomesTheReplacementCharacter) {
    // A stray trailing byte, a cut sequence, an overlong one, a surrogate, and a code beyond the last.
    for (const std::string bad : {"\x80", "\xED\x95", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Utf::ToUtf32(bad + "z"), U"\uFFFDz");
    }
    EXPECT_EQ(Utf::ToUtf8(std::u16string{0xD83D, u'z'}), "\uFFFDz");
}

}  // namespace
