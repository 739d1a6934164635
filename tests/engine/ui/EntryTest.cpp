/*
 * Drives a text field and a dropdown with queued pointer, text and key input, then compares what
 * their callbacks appended to a log with the expected list. Each helper queues its input and steps
 * the engine once, so the widgets have reacted before the next call. An action that must have no
 * effect is proved by the entry it does not leave.
 */
#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using testing::ElementsAre;

namespace {

class EntryTest : public EngineTest {
protected:
    // The point is in layout pixels from the centre; the division turns it into the world units
    // that the camera conversion takes.
    void Tap(Vec2 local) {
        const Vec2 screen = Screen::WorldToScreen(local / kPixelsPerUnit);
        Input::QueuePointerDown(screen);
        Input::QueuePointerUp(screen);
        engine.Step();
    }

    void Type(std::string_view text) {
        Input::QueueText(text);
        engine.Step();
    }

    void Press(Key key) {
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
        engine.Step();
    }
};

TEST_F(EntryTest, AFieldEditsWholeCharactersAtTheCaretWhileItHasTheFocus) {
    auto& field = *Build(R"(<InputField width="400" height="80" limit="4">
        <Text name="Value" anchor="fill" align="left"/></InputField>)")
                       ->GetComponent<InputField>();
    field.onValueChanged.Add([&](const std::string& text) { log.push_back(text); });
    field.onSubmit.Add([&](const std::string& text) { log.push_back("submit " + text); });

    Type("unheard");
    field.SetText("a한");
    Tap({190, 0});
    // The limit of 4 counts characters, not bytes: "a한" already holds two, so b and c fit and d is
    // dropped.
    Type("bcd");
    Press(Key::Left);
    Press(Key::Left);
    // Two steps left put the caret between 한 and b, so this removes the whole multi-byte 한 and
    // leaves "abc".
    Press(Key::Backspace);
    Tap({-198, 0});
    // With the caret at the very start there is nothing to remove and nothing is logged; Delete
    // then takes the a.
    Press(Key::Backspace);
    Press(Key::Delete);
    Press(Key::Enter);
    Tap({0, 500});
    Type("x");
    EXPECT_THAT(log, ElementsAre("a한", "a한bc", "abc", "bc", "submit bc"));
}

TEST_F(EntryTest, ADropdownClosesOnAChoiceOrAPressElsewhere) {
    Node* node = Build(R"(<Dropdown width="300" height="100"><Text name="Caption"/>
        <Column name="List" y="-50" pivot=".5 1" fit="true"><Button width="300" height="100"><Text/></Button></Column>
        </Dropdown>)");
    auto& dropdown = *node->GetComponent<Dropdown>();
    dropdown.onValueChanged.Add([&](int index) { log.push_back(dropdown.Options()[index]); });
    dropdown.SetOptions({"old"});
    dropdown.SetOptions({"one", "two", "three"});

    // The list hangs from the lower edge at -50, so its 100-high rows centre on -100, -200 and
    // -300, and the second tap picks "two". The later taps at -300 and -100 must meet a closed
    // list.
    Tap({0, 0});
    Tap({0, -200});
    EXPECT_EQ(node->Find("Caption")->GetComponent<Text>()->GetText(), "two");
    Tap({0, -300});
    Tap({0, 0});
    Tap({400, 400});
    Tap({0, -100});
    EXPECT_THAT(log, ElementsAre("two"));
}

}  // namespace
