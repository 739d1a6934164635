/*
 * Keeps the list of console commands, follows what is typed and runs the command it names. Update
 * polls the keys and refreshes the log while the console is open, and the bound actions bring in
 * typed and submitted text. Each submitted line goes through PrintInput, which records it, finds
 * the command whatever its case and passes on the rest of the line. The arrow keys serve both
 * history and suggestions, and lastText tells whether the field holds a recalled line. Commands
 * answer through the log.
 */
#include "debug/console/Console.h"

#include <fmt/format.h>

#include "debug/console/UIDevConsole.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Binder.h"

namespace DevConsole {

REGISTER_COMPONENT(Console);

namespace {
std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char may hold.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}
}  // namespace

void Command::ShowHelp(ConsoleLog& log) const {
    // A command's own help function takes the place of its help text altogether.
    if (HelpFunction) return HelpFunction();
    log.Log("Command Info: " + (HelpText.empty() ? "There's no help for this command" : HelpText), ConsoleLog::kInfo);
}

// The first command to take a name keeps it: a later one with the same name, in any case, is
// dropped and an error is logged.
void Console::AddCommand(Command command) {
    if (!CommandExists(command.CommandName)) consoleCommands.push_back(std::move(command));
}

// More than a query, since it logs an error when the name is taken.
bool Console::CommandExists(std::string_view name) {
    if (!FindCommand(name)) return false;
    log.Log(fmt::format("The command {} already exists", name), ConsoleLog::kError);
    return true;
}

void Console::RemoveCommand(std::string_view name) {
    const auto found = std::ranges::find(consoleCommands, name, &Command::CommandName);
    if (found == consoleCommands.end()) {
        return log.Log(fmt::format("The command {} could not be found", name), ConsoleLog::kWarning);
    }
    // Logged before the erase because name is only a view and may point into the command that is
    // about to go.
    log.Log(fmt::format("Command {} removed successfully", name), ConsoleLog::kSuccess);
    consoleCommands.erase(found);
}

// False when there is no console or when the line names no known command.
bool Console::RunCommand(std::string_view line) {
    return IsValid() && Instance()->PrintInput(line);
}

std::optional<bool> Console::StringToBool(std::string_view text) {
    const std::string word = Upper(text);
    if (word == "TRUE" || word == "YES") return true;
    if (word == "FALSE" || word == "NO") return false;
    // A number counts by its value, so "01" is 1; any number but 0 and 1 is refused.
    if (int number = 0; ParseValue(text, number) && (number == 0 || number == 1)) return number == 1;
    return std::nullopt;
}

void Console::Bind(Binder& bind) {
    bind.Self(view);
    bind.Action("OnValueChanged", &Console::OnValueChanged);
    bind.Action("OnSubmit", &Console::OnSubmit);
    bind.Action("ToggleUI", &Console::ToggleUI);
}

void Console::Awake() {
    MonoSingleton::Awake();
    AddBuiltIns();
}

void Console::Update() {
    // Problems and the toggle key are handled even while the console is closed, since the key has
    // to open it. Everything after the test of opening needs the view on show.
    if (showsProblems) MirrorProblems();
    if (Input::TakeKey(consoleKey)) ToggleUI();
    if (!opening) return;

    view->ShowLog(log.Text());
    if (Input::TakeKey(Key::Escape)) ClearCandidates();
    if (Input::KeyWentDown(Key::Tab) && !candidates.empty()) {
        // Completes the name and adds a blank, ready for arguments: with DC_CLEAR selected, "dc_c"
        // becomes "DC_CLEAR ".
        view->SetInputField(candidates[selectedCandidate] + " ");
    }
    if (Input::KeyWentDown(Key::Up)) OnArrow(-1);
    if (Input::KeyWentDown(Key::Down)) OnArrow(1);
}

void Console::ToggleUI() {
    opening = !opening;
    if (!opening) return view->Hide();
    view->Show();
    view->SetInputField("");
}

void Console::OnArrow(int step) {
    // The arrows walk the history while the field is empty or holds a recalled line. Once
    // something else is typed, they move through the suggestions instead.
    if ((lastText || view->GetInput().empty()) && !history.empty()) {
        // The newest line is at 0, and after a submit the index is -1. The first Up therefore
        // gives -1 + 1 = 0 and the next one 1, while Down goes back towards 0. The clamp stops at
        // both ends.
        selectedHistory = std::clamp(selectedHistory - step, 0, static_cast<int>(history.size()) - 1);
        // Set before the field is, so that OnValueChanged can tell the recalled line from typed
        // text and offers no suggestions for it.
        lastText = history[selectedHistory];
        view->SetInputField(history[selectedHistory]);
    } else if (!candidates.empty()) {
        selectedCandidate = std::clamp(selectedCandidate + step, 0, static_cast<int>(candidates.size()) - 1);
        view->ShowHelp(candidates, selectedCandidate);
    }
}

void Console::OnValueChanged(const std::string& input) {
    // Any edit to a recalled line turns it into typed text, which brings the suggestions back.
    if (input != lastText) lastText.reset();
    if (lastText || SplitWords(input).empty()) return ClearCandidates();
    SetCandidate(input);
    view->ShowHelp(candidates, selectedCandidate);
}

// Takes a copy of the line: the field it came from is cleared before the command runs.
void Console::OnSubmit(const std::string& input) {
    PrintInput(std::string(input));
}

void Console::SetCandidate(std::string_view input) {
    // A copy, because the list it comes from is cleared next. It lets the selection stay on the
    // same command while more letters are typed, as long as that command still matches.
    const std::string selected = candidates.empty() ? "" : candidates[selectedCandidate];
    candidates.clear();
    selectedCandidate = 0;
    for (const Command& command : consoleCommands) {
        // Both sides are put in upper case, so "dc_c" finds DC_CLEAR and DC_CHANGE_KEY.
        if (!Upper(command.CommandName).starts_with(Upper(input))) continue;
        if (command.CommandName == selected) selectedCandidate = static_cast<int>(candidates.size());
        candidates.push_back(command.CommandName);
    }
}

void Console::ClearCandidates() {
    candidates.clear();
    view->ShowHelp(candidates, 0);
}

bool Console::PrintInput(std::string_view input) {
    // Newest first, which OnArrow relies on. Lines that name no command are kept as well.
    history.emplace(history.begin(), input);
    selectedHistory = -1;
    view->AddTextHistory(input);
    if (opening) view->SetInputField("");

    // A question mark straight after the name is an argument too.
    const std::size_t blank = input.find(' ');
    // "Gold 25" has its blank at 4, so the name is "Gold" and the argument starts at 5. "HELP?"
    // has no blank and ends in a question mark, so the name is its first 4 letters and "?" is the
    // argument.
    const std::size_t nameLength = blank != input.npos ? blank : input.size() - input.ends_with('?');
    const Command* command = FindCommand(input.substr(0, nameLength));
    if (!command) return false;
    // From a copy, since a command may add or remove commands.
    std::function(command->Execute)(input.substr(nameLength + (blank != input.npos)));
    return true;
}

// Finds a command whatever the case of its name. The pointer leads into consoleCommands and holds
// only until that list changes.
const Command* Console::FindCommand(std::string_view name) const {
    const auto found = std::ranges::find(consoleCommands, Upper(name),
                                         [](const Command& command) { return Upper(command.CommandName); });
    return found == consoleCommands.end() ? nullptr : &*found;
}

void Console::AddBuiltIns() {
    AddCommand({"HELP", [this](auto) { GeneralHelp(); }, "Shows a list of all Commands available"});
    AddCommand({"DC_INFO", [this](auto) { log.Log("Developer console, version 1.0", ConsoleLog::kInfo); },
                "Shows info about the DevConsole"});
    AddCommand({"DC_CLEAR", [this](auto) { log.Clear(); }, "Clears the console"});
    // Has a help function instead of a text, because its help lists the key names.
    AddCommand({"DC_CHANGE_KEY", [this](auto key) { ChangeKey(key); }, "", [this] { ChangeKeyHelp(); }});
    AddCommand({"DC_SHOW_DEBUGLOG", [this](auto value) { SetSwitch(showsProblems, value); },
                "Establishes whether or not to show Engine Debug Log"});
    AddCommand({"DC_SHOW_TIMESTAMP", [this](auto value) { SetSwitch(log.showTimeStamp, value); },
                "Establishes whether or not to show the time stamp for each command"});
}

void Console::GeneralHelp() {
    std::string text = "List of commands available:\n";
    for (const Command& command : consoleCommands) text += command.CommandName + "\n";
    log.Log(text, ConsoleLog::kInfo);
}

void Console::ChangeKey(std::string_view key) {
    // A number within range is taken as an index into the key names, so "3" means the fourth name
    // in the list. Anything else is looked up as a name, and an unknown one leaves the key as it
    // was.
    if (int index = 0; ParseValue(key, index) && index >= 0 && index < std::ssize(KeyNames())) key = KeyNames()[index];
    const std::optional<Key> named = KeyNamed(key);
    if (!named) return log.Log("The entered value is not a valid KeyCode value", ConsoleLog::kError);
    consoleKey = *named;
    log.Log("Change successful", ConsoleLog::kSuccess);
}

void Console::ChangeKeyHelp() {
    constexpr std::size_t kLineLength = 64;
    std::string text = "Command Info: \nSPECIAL KEYS 1: ";
    std::size_t lineStart = text.size();
    for (std::size_t i = 0; i < KeyNames().size(); ++i) {
        text += fmt::format("{}[{}]{}", KeyNames()[i], i, i + 1 < KeyNames().size() ? "," : "");
        // Breaks the line once it has grown past 64 characters, so a line may run over by part of
        // an entry. The new line is counted from just after the break.
        if (text.size() - lineStart > kLineLength) lineStart = (text += '\n').size();
    }
    log.Log(text, ConsoleLog::kInfo);
}

// The setting is the caller's own flag, and it keeps its value when the text is not a boolean.
void Console::SetSwitch(bool& setting, std::string_view value) {
    const std::optional<bool> isOn = StringToBool(value);
    if (!isOn) return log.Log("The entered value is not a valid boolean value", ConsoleLog::kError);
    setting = *isOn;
    log.Log("Change successful", ConsoleLog::kSuccess);
}

// problemsShown counts those already logged, so each problem appears once. Those that came up
// while the switch was off follow when it is turned on. This needs the list of problems to grow
// only at its end.
void Console::MirrorProblems() {
    const auto& problems = Diagnostics::Problems();
    while (problemsShown < problems.size()) log.Log(problems[problemsShown++], ConsoleLog::kWarning);
}

}  // namespace DevConsole
