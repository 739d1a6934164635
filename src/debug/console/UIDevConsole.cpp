/*
 * Slides the console's panel in and out and fills its texts, its input and its rows of matching
 * names. Added or changed text sets a flag and rouses the late update, which scrolls the views
 * once and then rests until more text comes. The rows are cloned from the first one when names
 * outnumber them, so at least one must be bound before any names are shown.
 */
#include "debug/console/UIDevConsole.h"

#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIDevConsoleHelp);
REGISTER_COMPONENT(UIDevConsole);

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kHiddenHeightShare = 1.2f;
constexpr Color kSelectedColor{1, 1, 0};
}  // namespace

void UIDevConsoleHelp::Show(std::string_view text, float fontSize, bool isSelected) {
    SetActive(true);
    helpText->SetText(text);
    helpText->SetFontSize(fontSize);
    helpText->SetColor(isSelected ? kSelectedColor : Color::White());
}

void UIDevConsoleHelp::Bind(Binder& bind) {
    bind.Field("helpText", helpText);
    bind.Action("SetHelpToInputField", &UIDevConsoleHelp::SetHelpToInputField);
}

void UIDevConsoleHelp::SetHelpToInputField() {
    // The blank ends the command's name, so that its argument can be typed straight after it.
    UIDevConsole::Instance()->SetInputField(helpText->GetText() + " ");
}

void UIDevConsole::Show() {
    Inner->SetActive(true);
    // A Hide still under way would otherwise go on and switch the panel off at its end.
    Tweens::Kill(Inner);
    Tweens::AnchorMoveY(Inner, 0, kSlideSeconds).From(GetConsoleHeight());
}

void UIDevConsole::Hide() {
    inputField->Unfocus();
    Tweens::Kill(Inner);
    // The panel stays active until it has slid out, or the slide would not be seen.
    Tweens::AnchorMoveY(Inner, GetConsoleHeight(), kSlideSeconds).OnComplete([this] { Inner->SetActive(false); });
}

void UIDevConsole::SetFontSize(int size) {
    for (Text* text : {historyText, logText, placeholderText, inputText}) text->SetFontSize(static_cast<float>(size));
    if (Inner->ActiveSelf()) Show();
}

std::string UIDevConsole::GetInput() const {
    return inputField->GetText();
}

void UIDevConsole::SetInputField(std::string_view text) {
    inputField->SetText(text);
    inputField->Focus();
}

void UIDevConsole::ShowHelp(const std::vector<std::string>& names, int selected) {
    while (helpList.size() < names.size()) {
        const Node* pattern = helpList.front()->GetNode();
        helpList.emplace_back(pattern->Clone(pattern->Parent())->GetComponent<UIDevConsoleHelp>());
    }
    for (int i = 0; i < std::ssize(helpList); ++i) {
        if (i < std::ssize(names)) {
            helpList[i]->Show(names[i], inputText->FontSize(), i == selected);
        } else {
            // Spare rows are hidden and kept for a longer list: with five rows and two names, the
            // last three are switched off.
            helpList[i]->SetActive(false);
        }
    }
}

void UIDevConsole::AddTextHistory(std::string_view line) {
    historyText->SetText(historyText->GetText() + "\n" + std::string(line));
    NoteNewText();
}

void UIDevConsole::ShowLog(const std::string& text) {
    // The same text given again must not move the views, so the comparison comes before the text
    // is replaced.
    if (text != logText->GetText()) NoteNewText();
    logText->SetText(text);
}

void UIDevConsole::NoteNewText() {
    hasNewText = true;
    Rouse(FramePhase::LateUpdate);
}

void UIDevConsole::Bind(Binder& bind) {
    bind.Field("Inner", Inner);
    bind.Field("historyText", historyText);
    bind.Field("logText", logText);
    bind.Field("Placeholder", placeholderText);
    bind.Field("Value", inputText);
    bind.Field("inputField", inputField);
    bind.Field("scrollViews", scrollViews);
    bind.Field("helpWindow", helpList);
}

float UIDevConsole::GetConsoleHeight() const {
    // More than its own height, so that it ends clear of its place: a panel 1000 high moves by
    // 1200.
    return Inner->Size().y * kHiddenHeightShare;
}

void UIDevConsole::LateUpdate() {
    // Nothing to scroll to until a new line comes.
    if (!hasNewText) return Rest(FramePhase::LateUpdate);
    // The order matters: while the panel is hidden the flag is not taken, so text that came
    // meanwhile is scrolled to once the panel is active again.
    if (!Inner->ActiveSelf() || !std::exchange(hasNewText, false)) return;
    for (ScrollView* view : scrollViews) view->SetNormalizedPosition(0);
}
