// The script runner itself, on the gallery scene: a line that does not hold must never pass.
#include "playtest/Script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "playtest/Session.h"

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

// Every test starts in a session of its own, already on the gallery scene. Scripts run one after
// another on that session, so what one Play call leaves behind is there for the next, until Launch
// replaces it.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() { Launch(); }

    // A second call drops the running session and builds a new one, which is how a test gets rid
    // of a cover, a pause or a quit. It does not empty out, which gathers the output of the whole
    // test.
    void Launch() {
        // The script name opens each complaint: a fault on the second line reads "test.play:2:
        // ...".
        session.emplace(PlayOptions{.script = "test.play", .assetFolder = "tests/gallery/assets", .size = {540, 1080}});
        // Cover fills the scene and takes every touch. Faulty has two faults at once, a text too
        // long for 9x9 and a sprite that does not exist. Roomy holds the same text three times:
        // once with room enough, and twice in 9x9 under a parent that is inactive or fully
        // transparent.
        Templates::Current().Add(ParseXml(R"(<Library>
            <Template name="Cover"><Image anchor="fill" touch="true"/></Template>
            <Template name="Faulty"><Text width="9" height="9" text="Too long"><Image sprite="nothing"/></Text></Template>
            <Template name="Roomy"><Node width="300" height="60"><Text name="Label" anchor="fill" text="Too long"/>
                <Node name="Shut" active="false"><Text name="Label" width="9" height="9" text="Too long"/></Node>
                <Node name="Clear" alpha="0"><Text name="Label" width="9" height="9" text="Too long"/></Node></Node>
            </Template>
            </Library>)",
                                          "test.xml"));
        Script::RunLine(*session, "scene Gallery", out);
    }

    // What the run complained of.
    std::string Play(std::string_view script) {
        std::ostringstream errors;
        const bool passed = Script::Run(*session, script, out, errors);
        // The result and the text must agree: a run that fails without a reason, or complains and
        // still passes, breaks whichever test made the call.
        EXPECT_EQ(passed, errors.str().empty());
        return errors.str();
    }

    std::optional<Session> session;
    std::ostringstream out;
};

TEST_F(ScriptTest, InputGoesThroughTheRealHitTest) {
    // The quotes make the two words one argument, and the backspace takes the "!" off again, so
    // the field reads "two words". Entry7 starts out of sight, and only the drag from Entry4 to
    // Entry1 scrolls it into view. An empty result means that no line failed.
    EXPECT_EQ(Play(R"(# A comment, and a blank line.

        tap Switch/Text
        until Switch/Check 0
        repeat 3 tap 400 810
        expect-hidden Check
        tap Field
        type "two words!"
        key backspace
        expect-text Field two words
        expect-hidden Entry7
        drag Entry4 Entry1
        expect-visible Scroll/Entry7
        expect-text Languages/Text[9] ¡Tu fábrica trabajó toda la mañana! ¿Cuánto?)"),
              "");
}

TEST_F(ScriptTest, ALineThatDoesNotHoldFailsWithItsReason) {
    // Each script is paired with a part of the complaint it must cause. Where there are two lines,
    // the first must hold and only sets the stage: a cover, a pause, a closed game.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\ndance", "test.play:2: dance: there is no command"},
        {"wait soon", "'soon' is not a number"},
        {"wait 1 2", "unexpected '2'"},
        {"tap Nobody", "does not exist"},
        {"tap Entry7", "is not visible"},
        {"tap Scroll/Switch", "does not exist"},
        {"tap 9000 1", "off the screen"},
        {"show Cover\ntap Switch", "covered by Showcase/Cover"},
        {"show Cover\ntap Switch/Text", "covered by Showcase/Cover"},
        {"until Check 0.2", "was not visible within"},
        {"expect-hidden Switch", "it is visible"},
        {"expect-text Entry1 Entry", "it reads \"Entry 1\""},
        {"show Faulty", "overflowing label"},
        {"show Faulty\nrelaunch", "missing sprite: nothing"},
        {"pause\nwait 1", "in the background"},
        {"close\nwait 1", "the game has quit"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(Play(script), HasSubstr(reason));
        // A case may leave the game covered, in the background or closed, so the next one needs a
        // fresh session to fail for its own reason.
        Launch();
    }
}

// The check lays out only the labels on screen that have changed since their last layout: one that fitted and is
// shrunk later, or one laid out nowhere yet that comes into sight, is still found, by a line or during a wait.
TEST_F(ScriptTest, TheLabelCheckFindsALabelThatOverflowsOnlyOnceShownOrShrunk) {
    // The two labels that would overflow are out of sight here, so the script must pass. This
    // shows that the complaints below come from the change and not from the template.
    EXPECT_EQ(Play("show Roomy\nwait 1"), "");
    // The path is looked up from the current root at each call, because Launch replaces the scene
    // and a node kept from before would belong to the old one.
    const auto label = [](std::string_view path) { return Scene::Current().Root()->Find(path); };
    label("Showcase/Roomy/Shut")->SetActive(true);
    EXPECT_THAT(Play("wait 0.5"), HasSubstr("overflowing label: Showcase/Roomy/Shut/Label"));
    Launch();
    EXPECT_EQ(Play("show Roomy\nwait 1"), "");
    label("Showcase/Roomy/Clear")->SetAlpha(1);
    EXPECT_THAT(Play("wait 0.5"), HasSubstr("overflowing label: Showcase/Roomy/Clear/Label"));
    Launch();
    EXPECT_EQ(Play("show Roomy\nwait 1"), "");
    // The label is anchored to fill its parent, so shrinking the parent from 300x60 to 9x9 shrinks
    // a label that had already been laid out and had fitted.
    label("Showcase/Roomy")->SetSize({9, 9});
    EXPECT_THAT(Play("wait 0.5"), HasSubstr("overflowing label: Showcase/Roomy/Label"));
}

// Two clocks are compared: the device's, which includes time away, and the game's own, which stays
// under a second although an hour has passed outside.
TEST_F(ScriptTest, TimeAwayMovesTheClockButNotTheGame) {
    const std::int64_t start = session->GetDevice().UnixMilliseconds();
    EXPECT_EQ(Play("away 3600"), "");
    EXPECT_LT(Time::Now(), 1);
    EXPECT_EQ(Play("relaunch 60\nexpect-hidden Switch"), "");
    // 3600 seconds away and 60 before the relaunch make 3660. The whole-number division drops the
    // fraction of a second that the scripts themselves took.
    EXPECT_EQ((session->GetDevice().UnixMilliseconds() - start) / 1000, 3660);
}

TEST_F(ScriptTest, AKilledGameLeavesItsFilesAsTheyWereAndComesBackLater) {
    const std::int64_t start = session->GetDevice().UnixMilliseconds();
    // The kill ends the scene too, so the gallery has to be loaded again before Switch can be
    // seen.
    EXPECT_EQ(Play("write notes/a.txt one\npause\nkill 60\nscene Gallery\nexpect-visible Switch"), "");
    EXPECT_EQ(Files::Read(session->GetDevice().dataFolder / "notes/a.txt"), "one");
    EXPECT_EQ((session->GetDevice().UnixMilliseconds() - start) / 1000, 60);
}

TEST_F(ScriptTest, TreeAndProfilePrintWhatTheyFind) {
    EXPECT_EQ(Play("tree Field\nmonkey 5\nprofile 0.1"), "");
    // The line must carry the indent of a child, then the name, position and size. The next check
    // leaves the bounds open and looks only for the name and the quoted text.
    EXPECT_THAT(out.str(), HasSubstr("  Field [275 725 250x50]\n"));
    EXPECT_THAT(out.str(), ContainsRegex(R"(Placeholder \[.*\] "Name")"));
    EXPECT_THAT(out.str(), HasSubstr(R"("draw_calls_max":1,)"));
}

TEST(PlayOptionsTest, TheCommandLineWinsOverTheScriptsOwnOptions) {
    PlayOptions options;
    // Only the first line counts as options: the seed stays 7 although the second line asks for 8.
    options.ReadScriptLine("#options --seed 7 --language ko --flag A=1\n#options --seed 8");
    // Read comes second, so its language replaces the script's, while its flag joins the one
    // already there. The value -300 is not mistaken for an option, and a lone "-" is accepted as
    // the script.
    options.Read({"--language", "de", "--size", "300x600", "--utc-offset", "-300", "--flag", "B=2", "-"});
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.language, "de");
    EXPECT_EQ(options.size, Vec2Int(300, 600));
    EXPECT_EQ(options.utcOffsetMinutes, -300);
    EXPECT_THAT(options.application.flags, testing::ElementsAre("A=1", "B=2"));
    EXPECT_EQ(options.script, "-");
    // A size needs both numbers with an x between them; a single number throws.
    EXPECT_ANY_THROW(options.Read({"--size", "300"}));
}

}  // namespace
