#include "playtest/Commands.h"

namespace {

// TODO(flow): start, print and expect. TODO(debug): console. TODO(battle): bot, and the count of heroes.
void RunUnbuilt(Line) {
    throw PlayFailure("the game does not answer this line yet");
}

constexpr Command kCommands[] = {
    {"start", RunUnbuilt}, {"console", RunUnbuilt}, {"print", RunUnbuilt}, {"expect", RunUnbuilt}, {"bot", RunUnbuilt}};

}  // namespace

std::span<const Command> GameCommands() {
    return kCommands;
}

std::optional<int> CountHeroes() {
    return std::nullopt;
}
