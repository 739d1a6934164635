/*
 * Edits a string of UTF-32 characters and copies it as UTF-8 into a Text. Typing, deleting and
 * SetText all go through Replace, which also moves the caret and reports changes. Update takes
 * input only while the node is selected, and LateUpdate shows the caret mark and the placeholder.
 * WidthOfFirst ties characters to positions, both for that mark and for a press.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/base/Utf.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::Bind(Binder& bind) {
    GetNode()->SetTouchTarget(true);
    bind.Field("Value", valueText);
    bind.Optional("Caret", caretMark);
    bind.Optional("Placeholder", placeholder);
    bind.Value("limit", limit);
    bind.Event("change", onValueChanged);
    bind.Event("submit", onSubmit);
}

void InputField::Awake() {
    valueText->SetMarkup(false);
    // The caret's place is worked out as an x alone, so the text must stay on one line.
    valueText->SetWrap(false);
    valueText->SetText({});
}

std::string InputField::GetText() const {
    return Utf::ToUtf8(characters);
}

void InputField::SetText(std::string_view newText) {
    Replace(0, characters.size(), newText);
}

void InputField::SetCaretPosition(int position) {
    caret = std::clamp<int>(position, 0, characters.size());
    lastMoved = Time::Unscaled();
}

bool InputField::IsFocused() const {
    return Input::Selected() == GetNode();
}

void InputField::Focus() {
    Input::Select(GetNode());
}

void InputField::Unfocus() {
    // The selection is shared by all nodes, so another node's must not be cleared here.
    if (IsFocused()) Input::Select(nullptr);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const Node& label = *valueText->GetNode();
    const float x = label.WorldToLocal(event.world).x - label.LocalRect().min.x;
    // Passes each character whose middle lies left of the press. With characters 10 wide and x at
    // 26, 20 + 30 < 52 holds but 30 + 40 < 52 does not, so the caret goes to 3.
    std::size_t position = 0;
    while (position < characters.size() && WidthOfFirst(position) + WidthOfFirst(position + 1) < 2 * x) ++position;
    SetCaretPosition(position);
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (!Input::TypedText().empty()) Replace(caret, 0, Input::TypedText());
    // The caret is unsigned, so at 0 the subtraction would wrap. Delete needs no such test, as
    // erasing at the end removes nothing.
    if (Input::KeyWentDown(Key::Backspace) && caret > 0) Replace(caret - 1, 1, {});
    if (Input::KeyWentDown(Key::Delete)) Replace(caret, 1, {});
    if (Input::KeyWentDown(Key::Left)) SetCaretPosition(CaretPosition() - 1);
    if (Input::KeyWentDown(Key::Right)) SetCaretPosition(CaretPosition() + 1);
    if (Input::KeyWentDown(Key::Home)) SetCaretPosition(0);
    if (Input::KeyWentDown(Key::End)) SetCaretPosition(characters.size());
    if (Input::KeyWentDown(Key::Enter)) onSubmit(GetText());
}

void InputField::LateUpdate() {
    if (placeholder) placeholder->SetActive(characters.empty());
    if (!caretMark) return;
    // Each move restarts the blink with its visible half, so the caret shows while one types.
    caretMark->SetActive(IsFocused() && std::fmod(Time::Unscaled() - lastMoved, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!caretMark->ActiveSelf()) return;
    const Node& label = *valueText->GetNode();
    const Rect rect = label.LocalRect();
    caretMark->SetPosition(label.LocalToWorld({rect.min.x + WidthOfFirst(caret), rect.Center().y}));
}

void InputField::Replace(std::size_t from, std::size_t count, std::string_view inserted) {
    const std::u32string before = characters;
    characters.erase(from, count);
    std::u32string added = Utf::ToUtf32(inserted);
    std::erase_if(added, [](char32_t code) { return code < U' '; });
    // Counted after the removal, so replaced characters free their room: with limit 256 and 250
    // left, 10 new ones are cut to 6.
    added.resize(std::clamp<int>(limit - std::ssize(characters), 0, added.size()));
    characters.insert(from, added);
    // Done before the listeners run, and even when the text turns out the same.
    SetCaretPosition(from + added.size());
    if (characters == before) return;
    valueText->SetText(GetText());
    onValueChanged(GetText());
}

float InputField::WidthOfFirst(std::size_t count) const {
    // Spaces at the end of a line take no room, so a mark is put after them and taken off again.
    const float width =
        valueText->Measure(Utf::ToUtf8(characters.substr(0, count)) + "|").x - valueText->Measure("|").x;
    return width * valueText->Layout().scale;
}
