// The lines that a script may hold. Each takes its arguments, acts, and throws when it does not hold.
#pragma once

#include <optional>
#include <ostream>
#include <span>

#include "playtest/Arguments.h"
#include "playtest/Session.h"

struct Line {
    Session& session;
    Arguments& arguments;
    std::ostream& out;
};

struct Command {
    std::string_view name;
    void (*run)(Line line);
};

// Time, launches and scenes.
std::span<const Command> FlowCommands();
std::span<const Command> InputCommands();
// Random play, and the checks that go with it.
std::span<const Command> MonkeyCommands();
// Those that look at the screen.
std::span<const Command> InspectCommands();
// Those that time frames and count what is alive.
std::span<const Command> MeasureCommands();
// Those that know this game, and not only its engine.
std::span<const Command> GameCommands();

// The heroes on the field; none when there is no battle.
std::optional<int> CountHeroes();
