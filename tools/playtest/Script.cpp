/*
 * Runs a script line by line: the first word picks a command from the tables, and the command
 * takes its arguments from the rest. Commands such as repeat call RunLine again for a line within
 * their line, so both go through the same checks. A failure travels as an exception up to
 * RunLines, which reports it with its line number and stops.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include "playtest/Commands.h"

namespace {

void RunRepeat(Line line) {
    const int count = SaturateCast<int>(line.arguments.Number());
    // Takes all that is left, so repeat 3 tap A runs tap A three times. A count of zero or less
    // runs nothing.
    const std::string repeated = line.arguments.Rest();
    for (int i = 0; i < count; ++i) Script::RunLine(line.session, repeated, line.out);
}

const Command& CommandNamed(std::string_view name) {
    // Static, because the command found is returned by reference. Tables are searched in this
    // order, and the first match wins.
    static constexpr Command kOwn[] = {{"repeat", RunRepeat}};
    for (const auto commands : {std::span<const Command>(kOwn), FlowCommands(), InputCommands(), MonkeyCommands(),
                                InspectCommands(), MeasureCommands(), GameCommands()}) {
        if (const auto found = std::ranges::find(commands, name, &Command::name); found != commands.end())
            return *found;
    }
    throw PlayFailure(fmt::format("there is no command '{}'", name));
}

bool RunLines(Session& session, std::string_view script, std::ostream& out, std::ostream& errors) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view text = script.substr(0, script.find('\n'));
        // The one more is the line break; the last line may have none, and removing more than is
        // left would be undefined.
        script.remove_prefix(std::min(text.size() + 1, script.size()));
        try {
            Script::RunLine(session, text, out);
        } catch (const std::exception& error) {
            errors << fmt::format("{}:{}: {}: {}\n", session.Options().script, number, text, error.what());
            return false;
        }
    }
    return true;
}

}  // namespace

void Script::RunLine(Session& session, std::string_view text, std::ostream& out) {
    Arguments arguments(text);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;
    CommandNamed(name).run({session, arguments, out});
    // Words left over fail the line, but only after its command has run.
    arguments.ExpectEnd();
    session.CheckLabels();
    out.flush();
}

bool Script::Run(Session& session, std::string_view script, std::ostream& out, std::ostream& errors) {
    const bool allHeld = RunLines(session, script, out, errors);
    // Printed also after a failed line, and one problem is enough to fail a run whose lines all
    // held.
    for (const std::string& problem : session.Problems()) errors << problem << '\n';
    return allHeld && session.Problems().empty();
}
