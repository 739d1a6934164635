#include "app/GameTest.h"
#include "ui/framework/toasts/UIToastManager.h"

namespace {

using LanguageTest = GameTest;

// The lines of a printed tree that hold Hangul syllables, whose UTF-8 alone begins with these bytes.
std::string KoreanLines(const std::string& tree) {
    std::string found;
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_of("\xea\xeb\xec\xed") != line.npos) found += line + '\n';
    }
    return found;
}

TEST_F(LanguageTest, NoLabelOfAnyScreenKeepsTheOldLanguage) {
    options.language = "ko";
    options.application.flags = {"IsContentLock=false"};
    const std::string tour = R"(tree
        tap TabMerge
        wait 0.7
        tree
        tap TabSkill
        wait 0.7
        tree
        key escape
        wait 0.7
        tap ButtonOption
        wait 0.4
        tree)";
    Play("start\n console UnlockFactoryLineAll 5\n wait 1");
    EXPECT_NE(KoreanLines(Play(tour)), "");
    Play("tap ButtonLanguage\n wait 0.4\n tap Language7\n wait 2.2");
    EXPECT_EQ(KoreanLines(Play(tour)), "");
}

// A toast holds the words it was given: it leaves with the old language rather than stay in it.
TEST_F(LanguageTest, AToastLeavesWithTheOldLanguage) {
    options.language = "ko";
    Play("start\n tap ButtonOption\n wait 0.4\n tap ButtonLanguage\n wait 0.4");
    UIToastManager::Instance()->SetToastText("안녕")->OnBuild();
    const SystemLanguage before = User().systemLanguage;
    // The switch comes behind the fade, well within the toast's two seconds.
    Play("expect-visible UIToastText\n tap Language7\n wait 0.8");
    ASSERT_NE(User().systemLanguage, before);
    EXPECT_THAT(Play("tree UIToastManager"), testing::Not(testing::HasSubstr("UIToastText")));
}

}  // namespace
