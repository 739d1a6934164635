/*
 * Cuts console text into arguments and registers the cheats with the console. Start calls the
 * function of each group, and those call back into the Cheats::Add overloads. The overloads for
 * numbers or for no argument wrap their action and pass it to the one that takes CheatArguments,
 * which alone deals with the console.
 */
#include "debug/cheats/CheatSystem.h"

#include "debug/console/Console.h"
#include "debug/console/UIDevConsole.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CheatSystem);

namespace {

// Every blank ends a word, so that two blanks in a row pass an empty word, which counts as 0: "Jewel  25" adds none.
std::vector<std::string_view> SplitAtEveryBlank(std::string_view text) {
    std::vector<std::string_view> words;
    if (text.empty()) return words;
    for (std::size_t start = 0;;) {
        const std::size_t blank = text.find(' ', start);
        // For the last word blank is npos, and the length then reaches past the end, where substr
        // stops. "5 7" gives "5" and "7", while "5 " gives "5" and an empty word.
        words.push_back(text.substr(start, blank - start));
        if (blank == text.npos) return words;
        start = blank + 1;
    }
}

}  // namespace

// Both text and words are views, so the arguments must not outlive the string they were made from.
CheatArguments::CheatArguments(std::string_view text) : text(text), words(SplitAtEveryBlank(text)) {}

int CheatArguments::ConvertNumber(int index) const {
    int number = 0;
    ParseValue(ConvertName(index), number);
    return number;
}

std::string_view CheatArguments::ConvertName(int index) const {
    // An index out of range, negative ones included, gives an empty word; AddShifts counts on
    // this.
    return index >= 0 && index < Count() ? words[index] : "";
}

void CheatSystem::Start() {
    Cheats::AddCurrencies();
    Cheats::AddBattle();
    Cheats::AddClock();
    Cheats::AddFactory();
    Cheats::AddProgression();
    Cheats::AddModes();
    Cheats::Add("FontSize", [](int size) {
        if (size > 0) UIDevConsole::Instance()->SetFontSize(size);
    });
}

void Cheats::Add(std::string name, std::function<void(const CheatArguments&)> action) {
    DevConsole::Console::Instance()->AddCommand(
        {std::move(name), [action](std::string_view text) { action(CheatArguments(text)); }});
}

void Cheats::Add(std::string name, const std::function<void(int)>& action) {
    Add(std::move(name), [action](const CheatArguments& arguments) { action(arguments.ConvertNumber()); });
}

void Cheats::Add(std::string name, const std::function<void(int, int)>& action) {
    Add(std::move(name),
        [action](const CheatArguments& arguments) { action(arguments.ConvertNumber(0), arguments.ConvertNumber(1)); });
}

void Cheats::Add(std::string name, const std::function<void()>& action) {
    Add(std::move(name), [action](const CheatArguments&) { action(); });
}
