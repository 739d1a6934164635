// One line that the player types in. It has the focus while its node is the selected one.
//
// XML: descendants "Value" (a left-aligned Text), and optionally "Caret" and "Placeholder"; limit (in characters),
// change="Action" and submit="Action" (both may take the text).
#pragma once

#include "engine/base/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class Text;

class InputField final : public Component, public IPressHandler {
public:
    std::string GetText() const;
    // Puts the caret at the end, and reports a change as typing does.
    void SetText(std::string_view newText);

    // In characters from the start.
    int CaretPosition() const { return static_cast<int>(caret); }
    void SetCaretPosition(int position);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

    Signal<std::string> onValueChanged;
    // Enter was pressed; the field keeps the focus.
    Signal<std::string> onSubmit;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnDisable() override { Unfocus(); }

private:
    void Update() override;
    void LateUpdate() override;
    void Replace(std::size_t from, std::size_t count, std::string_view inserted);
    float WidthOfFirst(std::size_t count) const;

    Ref<Text> valueText;
    Ref<Node> caretMark;
    Ref<Node> placeholder;
    int limit = 256;
    std::u32string characters;
    std::size_t caret = 0;
    double lastMoved = 0;
};
