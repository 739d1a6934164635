/*
 * Lays out labels with real fonts and checks their glyphs, line breaks, scale and the problems
 * they report. Label builds a text node from attributes and content, and Lines turns its layout
 * into a string that is easy to compare. The translator supplies both the vocabulary that labels
 * are checked against and the language they follow, so tests set it up before building the labels
 * that depend on it.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include "engine/EngineTest.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Utf.h"
#include "engine/text/Translator.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class TextTest : public EngineTest {
protected:
    // Empty content skips SetText, because setting a text from code cuts the label off from its
    // translation. Tests that use the label or text attribute pass "" for that reason. The
    // reference lasts as long as the node.
    static Text& Label(std::string_view attributes, std::string_view content) {
        Text& text = *Build(fmt::format(R"(<Text fontSize="40" {}/>)", attributes))->GetComponent<Text>();
        if (!content.empty()) text.SetText(content);
        return text;
    }

    // The characters with ink, with "|" where a line ends.
    static std::string Lines(const Text& text) {
        // Needs at least one glyph, since the first one gives the starting baseline.
        std::string lines;
        float baseline = text.Layout().glyphs.front().pen.y;
        for (const PlacedGlyph& placed : text.Layout().glyphs) {
            // The exchange stores the new baseline and returns the old one, so a bar goes in just
            // before the first glyph of each further line.
            if (std::exchange(baseline, placed.pen.y) != placed.pen.y) lines += '|';
            Utf::Append(lines, placed.glyph->code);
        }
        return lines;
    }
};

TEST_F(TextTest, MarkupNestsAndWhatIsNoTagStaysText) {
    Text& text = Label("", "a<color=#FF0000>b<size=60><color=white>c</color>d</size></color>e");
    const auto& glyphs = text.Layout().glyphs;
    ASSERT_EQ(glyphs.size(), 5u);
    // Indices 2 to 4 are c, d and e: the inner colour wins, closing it brings back red, and
    // outside all tags no colour is set and the size is 40 again.
    EXPECT_EQ(glyphs[2].color, Color::White());
    EXPECT_EQ(glyphs[3].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[3].size, 60);
    EXPECT_EQ(glyphs[4].color, std::nullopt);
    EXPECT_EQ(glyphs[4].size, 40);

    // Unknown, unopened, cut-off or badly valued tags are kept letter for letter.
    for (const char* plain : {"1 < 2 > 0", "<b>x", "<size=big>", "</color>", "<color=#12", "<size=-4>"}) {
        EXPECT_EQ(Label("", plain).PlainText(), plain);
    }
    EXPECT_EQ(Label(R"(markup="false")", "<size=9>").PlainText(), "<size=9>");
    // The variation selector U+FE0E is dropped from the text.
    EXPECT_EQ(Label("", "▶\uFE0E").PlainText(), "▶");
}

// The last case is a count, whose "x" stays beside its number across a space that does not break.
TEST_F(TextTest, LinesEndWhereEachScriptAllows) {
    // Four full-width characters at size 40 take 160 of the 175 units. A full stop or small kana
    // may not start a line and an opening bracket may not end one, so a character moves down with
    // them. Lines leaves out spaces, hence "onetwo".
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "onetwo|three"},   {"a\nb", "a|b"},
        {"Gold-Bonus", "Gold-|Bonus"},       {"工場工場工場", "工場工場|工場"},
        {"工場工場。場", "工場工|場。場"},   {"工場工「場」", "工場工|「場」"},
        {"공장이 가동중", "공장이|가동중"},  {"MMMMMM", "MMMM|MM"},
        {"金のゴールド", "金の|ゴールド"},   {"あいうえヵお", "あいう|えヵお"},
        {"one tw x\u00A0300", "onetw|x300"},
    };
    // A minimum scale of 1 rules out shrinking, so the text has to break.
    for (const auto& [content, lines] : cases) EXPECT_EQ(Lines(Label(R"(width="175" minScale="1")", content)), lines);
}

TEST_F(TextTest, ItShrinksBeforeItSplitsAWordOrOverflows) {
    const Text& word = Label(R"(width="200" height="200")", "Einstellungen");
    EXPECT_EQ(word.Layout().lineCount, 1);
    EXPECT_LE(word.Layout().extent.x, 200);
    // The lower bound makes sure the word shrinks no further than it must.
    EXPECT_GT(word.Layout().extent.x, 180);

    word.GetNode()->SetWidth(400);
    EXPECT_EQ(word.Layout().scale, 1);
    EXPECT_THAT(Diagnostics::Problems(), IsEmpty());
}

TEST_F(TextTest, AWordThatShrinksTooFarIsReportedAndALongTextOrNumberIsNot) {
    Label(R"(name="Word" width="200" height="200")", "Lebensversicherung").Layout();
    Label(R"(name="Sentence" width="200" height="110")", "Ein Held fällt, und sein Gold bleibt bei uns allen hier")
        .Layout();
    Label(R"(name="Number" width="90" height="60" wrap="false")", "123456").Layout();
    // The sentence and the number are in tight boxes too, yet the list must hold the single word
    // and nothing else.
    EXPECT_THAT(Diagnostics::Problems(), ElementsAre(HasSubstr("word too long: Word")));
}

TEST_F(TextTest, OverflowAndMissingGlyphsAreReported) {
    Label(R"(name="Tight" width="60" height="30")", "Far too much for this").Layout();
    Label(R"(name="Odd")", "Ж한\U0001F9EA").Layout();
    EXPECT_THAT(Diagnostics::Problems(),
                ElementsAre(HasSubstr("overflowing label: Tight"), "missing glyph: U+1F9EA in Odd"));
}

TEST_F(TextTest, ALabelWithWordsOfNoTextOfTheLanguageIsReported) {
    Vocabulary korean;
    // This teaches the "x" of a count as a known word, which is why "x 20" passes further down.
    korean.Learn("골드 x{0}, 스테이지 {0}");
    Translator::Current().SetVocabulary(korean);
    const std::pair<const char*, bool> cases[] = {
        {"골드 x3", true}, {"스테이지 12", true}, {"1.5AB 골드", true}, {"x 20", true},
        {"Wave 3", false}, {"15s", false},        {"7Day", false},      {"Max20", false},
        {"12abc", false},  {"Größe", false},      {"Сила 5", true},     {"99%", true},
    };
    for (const auto& [content, reads] : cases) {
        // Problems pile up over the cases, so each one is judged by whether the list grew.
        const std::size_t before = Diagnostics::Problems().size();
        Label("", content);
        EXPECT_EQ(Diagnostics::Problems().size() == before, reads) << content;
    }

    const std::size_t before = Diagnostics::Problems().size();
    Label(R"(sameInEveryLanguage="true")", "Brassmoor");
    Label(R"(name="Shown" text="Ready")", "").Layout();
    // Looks at what was added since the count was taken: the label marked as the same in every
    // language leaves no trace.
    EXPECT_THAT(std::vector(Diagnostics::Problems().begin() + before, Diagnostics::Problems().end()),
                ElementsAre(R"(untranslated label: Shown "Ready" (Ready))"));
}

TEST_F(TextTest, ABoxOfThePreferredSizeHoldsTheTextUnshrunk) {
    const Text& text = Label("", "A toast of some length");
    text.GetNode()->SetSize({text.PreferredWidth(), text.PreferredHeight()});
    EXPECT_EQ(text.Layout().lineCount, 1);
    // The height is asked for at a width of 200, so the text wraps into it at full scale.
    text.GetNode()->SetSize({200, text.PreferredHeight(200)});
    EXPECT_GT(text.Layout().lineCount, 1);
    EXPECT_EQ(text.Layout().scale, 1);
}

TEST_F(TextTest, LabelsFollowTheLanguageUntilCodeSetsTheirText) {
    std::string greeting = "Hi";
    Translator::Current().Connect([&](std::string_view) { return greeting; });
    Text& label = Label(R"(label="Hello" fit="width")", "");
    // Its text equals the translation, but having been set by code it must stay "Hi" when the
    // language changes.
    const Text& overridden = Label(R"(label="Hello")", "Hi");
    const Text& ideograph = Label("", "直");
    const Glyph* japanese = ideograph.Layout().glyphs.front().glyph;
    const float width = label.GetNode()->Size().x;
    // A destroyed label that followed the language must not be touched by the switch below.
    Label(R"(label="Hello" fit="width")", "").GetNode()->Destroy();
    engine.Step();

    greeting = "你好你好";
    // Changing the greeting alone tells no label; the switch makes them ask again. The same
    // character then comes from another face, as Chinese and Japanese draw it differently.
    Translator::Current().SetLanguage("cn");
    EXPECT_GT(label.GetNode()->Size().x, width);
    EXPECT_EQ(label.GetText(), greeting);
    EXPECT_EQ(overridden.GetText(), "Hi");
    EXPECT_NE(ideograph.Layout().glyphs.front().glyph->face, japanese->face);
}

// A game that never checks its labels still lets go of those it frees: the list of labels running stays about as long
// as the labels alive.
TEST_F(TextTest, TheLabelsRunningForgetTheFreedOnesAsLabelsComeAndGo) {
    const Text& kept = Label("", "Kept");
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 100; ++i) Label("", "Gone").GetNode()->Destroy();
        engine.Step();
    }
    const auto listed = [](const Text& label) {
        return std::ranges::count_if(Text::AllRunning(), [&](const Ref<Text>& each) { return each.Get() == &label; });
    };
    // 2000 labels have come and gone, so a list that kept them all would fail this bound.
    EXPECT_LT(Text::AllRunning().size(), 1000u);
    EXPECT_EQ(listed(kept), 1);

    // A label of a closed screen is not looked at, until it shows again.
    kept.GetNode()->SetActive(false);
    Text::ForgetStopped();
    EXPECT_EQ(listed(kept), 0);
    kept.GetNode()->SetActive(true);
    // Counting matches, not just finding one, also catches a label listed twice after it returns.
    EXPECT_EQ(listed(kept), 1);
}

}  // namespace
