/*
 * Checks the developer console inside the running game: how a line is split into command name and
 * argument, how commands are added, found and removed, and what help and errors are written to the
 * log. The tests share the one console instance and mostly judge it by its log, which each read
 * empties, so an expectation sees just what was written since the read before. The last two tests
 * need no game: they call the switch parser and a log of their own directly.
 */
#include "debug/console/Console.h"

#include "app/GameTest.h"

using DevConsole::Console;
using DevConsole::ConsoleLog;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

class ConsoleTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static Console& TheConsole() { return *Console::Instance(); }
    // Puts an empty log in the console's place and returns the text of the old one, so no message
    // is matched twice.
    static std::string TakeLog() { return std::exchange(TheConsole().log, {}).Text(); }
};

TEST_F(ConsoleTest, ACommandGetsWhatFollowsItsNameAndOneBlank) {
    std::vector<std::string> arguments;
    TheConsole().AddCommand({"Echo", [&](std::string_view text) { arguments.emplace_back(text); }});
    // The name is matched in any case and may be followed directly by a question mark. Of the two
    // blanks in the last line one is dropped and the other stays in the argument.
    for (const char* line : {"echo 500", "ECHO", "Echo?", "Echo  5"}) EXPECT_TRUE(Console::RunCommand(line)) << line;
    for (const char* line : {"", " Echo", "Echoes", "Echo? 5"}) EXPECT_FALSE(Console::RunCommand(line)) << line;
    EXPECT_THAT(arguments, ElementsAre("500", "", "?", " 5"));
}

TEST_F(ConsoleTest, ACheatReadsAnEmptyWordBetweenTwoBlanksAsZero) {
    // In the second line the argument is " 25": the word before its first blank is empty and
    // counts as 0. The gain is compared, not the total, as the jewels add up over the lines.
    for (const auto& [line, added] : {std::pair{"Jewel 25", 25}, {"Jewel  25", 0}, {"Jewel", 0}, {"Jewel 7 ", 7}}) {
        const int before = User().jewel;
        ASSERT_TRUE(Console::RunCommand(line));
        EXPECT_EQ(User().jewel - before, added) << line;
    }
}

TEST_F(ConsoleTest, ANameIsTakenInAnyCaseButRemovedOnlyAsSpelt) {
    // The command removes itself while it runs, so the first run succeeds and the second finds
    // nothing.
    TheConsole().AddCommand({"Once", [](auto) { TheConsole().RemoveCommand("Once"); }});
    TheConsole().AddCommand({"ONCE", [](auto) { FAIL(); }});
    EXPECT_THAT(TakeLog(), HasSubstr("The command ONCE already exists"));
    TheConsole().RemoveCommand("once");
    EXPECT_THAT(TakeLog(), HasSubstr("The command once could not be found"));
    EXPECT_TRUE(Console::RunCommand("once"));
    EXPECT_FALSE(Console::RunCommand("once"));
}

TEST_F(ConsoleTest, HelpIsATextAFunctionOrAnApology) {
    for (const auto& [name, help] : {std::pair{"DC_CLEAR", "Command Info: Clears the console"},
                                     {"DC_CHANGE_KEY", "escape[0],enter[1],"},
                                     {"Gold", "There's no help for this command"}}) {
        TheConsole().FindCommand(name)->ShowHelp(TheConsole().log);
        EXPECT_THAT(TakeLog(), HasSubstr(help));
    }
}

TEST_F(ConsoleTest, BuiltInsRefuseBadValuesAndChangeNothing) {
    Play("console DC_SHOW_TIMESTAMP 2\n console DC_CHANGE_KEY 99\n console DC_CHANGE_KEY nokey");
    EXPECT_THAT(TakeLog(), testing::Not(HasSubstr("Change successful")));
    Play("console DC_SHOW_TIMESTAMP Yes");
    EXPECT_THAT(TakeLog(), testing::StartsWith("[09:00]  "));
    // Both keys get the same wait, so a field still hidden after backquote is not merely late.
    Play("console DC_CHANGE_KEY Home\n key backquote\n wait 0.6\n expect-hidden inputField");
    Play("key home\n wait 0.6\n expect-visible inputField");
}

TEST(ConsoleSwitchTest, TakesWordsInAnyCaseAndTheNumbersZeroAndOne) {
    // Digits are read as a number, not compared as text: "01" is 1 and "-0" is 0, while 2 and -1
    // are numbers but no switch values.
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {{"true", true},
                 {"FALSE", false},
                 {"Yes", true},
                 {"no", false},
                 {"1", true},
                 {"0", false},
                 {"01", true},
                 {"-0", false},
                 {"2", std::nullopt},
                 {"-1", std::nullopt},
                 {"maybe", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Console::StringToBool(text), value) << text;
}

TEST(ConsoleLogTest, WarnsAsItGrowsAndThenStartsOver) {
    const auto afterALineOf = [](std::size_t length) {
        ConsoleLog log;
        log.Log(std::string(length, 'x'));
        return log.Text();
    };
    constexpr auto kTooLarge = "Buffer size too large. You should clear the console\n</color>";
    EXPECT_THAT(afterALineOf(14'000), EndsWith("x\n</color>"));
    EXPECT_THAT(afterALineOf(15'000), EndsWith(std::string("<color=#FFFF00>") + kTooLarge));
    EXPECT_THAT(afterALineOf(16'000), EndsWith(std::string("<color=#FF0000>") + kTooLarge));
    // The whole text is compared: the long line itself must be gone.
    EXPECT_EQ(afterALineOf(18'000), "<color=#FFFF00>Buffer cleared automatically\n</color>");
}

}  // namespace
