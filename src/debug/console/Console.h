// The developer console: its commands, the names that match what is being typed, and the lines entered so far.
#pragma once

#include <optional>

#include "core/MonoSingleton.h"
#include "debug/console/ConsoleLog.h"
#include "engine/input/Input.h"

class UIDevConsole;

namespace DevConsole {

struct Command {
    void ShowHelp(ConsoleLog& log) const;

    std::string CommandName;
    // Takes what follows the name and one blank.
    std::function<void(std::string_view)> Execute;
    std::string HelpText{};
    // Prints the help in place of the text.
    std::function<void()> HelpFunction{};
};

// Sits on the node of its panel.
class Console final : public MonoSingleton<Console> {
public:
    // A name that is taken already is refused. Names are matched in any case.
    void AddCommand(Command command);
    // Logs an error when it does.
    bool CommandExists(std::string_view name);
    // By its exact spelling.
    void RemoveCommand(std::string_view name);
    const Command* FindCommand(std::string_view name) const;
    // As if the line had been typed. False when it names no command.
    static bool RunCommand(std::string_view line);

    // true, false, yes or no in any case, or the number 1 or 0.
    static std::optional<bool> StringToBool(std::string_view text);

    ConsoleLog log;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void Update() override;
    void ToggleUI();
    void OnArrow(int step);
    void OnValueChanged(const std::string& input);
    void OnSubmit(const std::string& input);
    void SetCandidate(std::string_view input);
    void ClearCandidates();
    bool PrintInput(std::string_view input);

    void AddBuiltIns();
    void GeneralHelp();
    void ChangeKey(std::string_view key);
    void ChangeKeyHelp();
    void SetSwitch(bool& setting, std::string_view value);
    void MirrorProblems();

    Ref<UIDevConsole> view;
    std::vector<Command> consoleCommands;
    std::vector<std::string> candidates;
    int selectedCandidate = 0;
    // Newest first.
    std::vector<std::string> history;
    int selectedHistory = -1;
    // The history line now in the input; typing over it ends the browsing.
    std::optional<std::string> lastText;
    Key consoleKey = Key::BackQuote;
    bool opening = false;
    bool showsProblems = false;
    std::size_t problemsShown = 0;
};

}  // namespace DevConsole
