// The console's panel, which slides down over the screen, and one of its rows of matching names.
#pragma once

#include "core/MonoSingleton.h"

class InputField;
class ScrollView;
class Text;

class UIDevConsoleHelp final : public Component {
public:
    void Show(std::string_view text, float fontSize, bool isSelected);

protected:
    void Bind(Binder& bind) override;

private:
    void SetHelpToInputField();

    Ref<Text> helpText;
};

class UIDevConsole final : public MonoSingleton<UIDevConsole> {
public:
    void Show();
    void Hide();
    void SetFontSize(int size);

    std::string GetInput() const;
    // Also gives the input the focus.
    void SetInputField(std::string_view text);
    void ShowHelp(const std::vector<std::string>& names, int selected);
    void AddTextHistory(std::string_view line);
    void ShowLog(const std::string& text);

protected:
    void Bind(Binder& bind) override;

private:
    float GetConsoleHeight() const;
    void LateUpdate() override;
    // The views scroll to it at the end of the frame; until then the console rests out of the late walk.
    void NoteNewText();

    Ref<Node> Inner;
    Ref<Text> historyText, logText, placeholderText, inputText;
    Ref<InputField> inputField;
    std::vector<Ref<ScrollView>> scrollViews;
    // The first is the pattern for more.
    std::vector<Ref<UIDevConsoleHelp>> helpList;
    bool hasNewText = false;
};
